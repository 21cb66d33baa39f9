// The log-file routines: TruncateFile empties or creates a file, AppendLogLine adds a formatted
// line cut to 119 characters, and a file that cannot be opened is left alone.
#include <gtest/gtest.h>

#include <string>

#include "shell/text_files.h"
#include "tests/fixtures/temp_folder.h"

namespace {

using TextFilesTest = TempGameRoot;

TEST_F(TextFilesTest, LinesAreAppendedCutTo119CharactersAndTruncateEmptiesTheFile) {
    AppendLogLine("log.txt", "turn %d: %s\n", 3, "side 1 moves");
    const std::string longer(200, 'x');
    AppendLogLine("log.txt", "%s", longer.c_str());
    EXPECT_EQ(ReadReal("log.txt"), "turn 3: side 1 moves\n" + std::string(119, 'x'));
    TruncateFile("log.txt");
    EXPECT_EQ(ReadReal("log.txt"), "");
    AppendLogLine("no such folder/log.txt", "lost\n");
    AppendLogLine("log.txt", "again\n");
    EXPECT_EQ(ReadReal("log.txt"), "again\n");
}

} // namespace
