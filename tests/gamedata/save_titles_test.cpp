// Title files: their names beside each kind's data file, and how a missing, short or
// unterminated file reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/temp_folder.h"

// Checks title files from name to text: the name built for a kind and slot, the comment read from
// disk into a global buffer, and the title generated from the scenario's turn, nations and date. A
// kind without a title file must still write an empty string, since the name buffer starts out
// uninitialised.
TEST(SaveTitlesTest, NamesBesideTheDataFiles) {
    const struct {
        int kind, slot;
        const char* name;
    } cases[] = {{SAVE_KIND_GAME, 12, "saved games/QvSv012.cmt"},
                 {SAVE_KIND_PBEM, 3, "PBEM Games/QvEml003.cmt"},
                 {SAVE_KIND_MAP, 7, "maps/qvmap07.cmt"},
                 {SAVE_KIND_MAP, 150, "maps/qvmap150.cmt"},
                 {SAVE_KIND_SCENARIO, 5, "scenarios/qvscn005.cmt"},
                 {SAVE_KIND_TOURNAMENT, 9, "Tournaments/QvTScn009.cmt"},
                 {SAVE_KIND_CAMPAIGN_BATTLE, 1, ""}};
    for (const auto& c : cases) {
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveTitleName(name, c.kind, c.slot);
        EXPECT_STREQ(name, c.name);
    }
}

TEST(SaveTitlesTest, MissingShortAndUnterminatedTitles) {
    TempGameFolder folder{"titles"};
    std::filesystem::create_directories(folder.root + "/saved games");
    const std::string longTitle(250, 'a');
    // Each temporary stream closes at the end of its statement, so the bytes are on disk before
    // the first read.
    std::ofstream(folder.root + "/saved games/qvsv001.cmt", std::ios::binary) << "Short";
    std::ofstream(folder.root + "/saved games/qvsv002.cmt", std::ios::binary) << longTitle;
    ReadSaveComment(0, 0);
    EXPECT_STREQ(gSaveComment, "");
    ReadSaveComment(1, 0);
    EXPECT_STREQ(gSaveComment, "Short");
    ReadSaveComment(2, 0);
    // Of the 250 characters 199 are kept, which leaves the last byte for the terminating zero.
    EXPECT_EQ(std::string(gSaveComment), longTitle.substr(0, 199));
    ReadTournamentComment(4);
    EXPECT_STREQ(gTournamentComment, "Tournament-4 (empty)");
}

TEST(SaveTitlesTest, TheGeneratedTitle) {
    ResetGameTables();
    // Nations 0 and 11 appear as Ger and Rus, and year 44 is printed as 1944. The title ends in a
    // byte of value 1.
    gScenario.nation[0] = 0;
    gScenario.nation[1] = 11;
    gScenario.month = 6;
    gScenario.year = 44;
    gScenario.turn = 3;
    char title[SAVE_TITLE_BYTES];
    FormatSaveSlotTitle(title, "");
    EXPECT_STREQ(title, "T3, Ger vs Rus, 6/1944\x01");
    // The tag goes directly behind the turn number, ahead of the comma.
    FormatSaveSlotTitle(title, "(S)");
    EXPECT_STREQ(title, "T3(S), Ger vs Rus, 6/1944\x01");
    ResetGameTables();
}
