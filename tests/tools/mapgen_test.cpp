// tools/mapgen end to end: a generated region gives both PNGs, the map slot and one hash for one
// seed; bad options give the usage and exit code 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/tools/kit_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the built mapgen through the shell and judges it by exit code, standard output and the
// files it leaves. RunMapgen collects the output in a temporary folder that it removes again, and
// discards the error text, so callers can compare the returned strings directly. The single quotes
// keep paths with spaces whole.
std::string RunMapgen(const std::string& args, int* code) {
    const std::string out = MakeTempFolder("mapgen-out");
    const std::string cmd =
        "'" + BuiltProgram("mapgen") + "' " + args + " > '" + out + "/stdout.txt' 2>/dev/null";
    *code = RunBuiltProgram(cmd);
    const std::vector<uint8_t> bytes = ReadBytes(fs::path(out) / "stdout.txt");
    fs::remove_all(out);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(Mapgen, WritesPicturesASlotAndOneHashForOneSeed) {
    const std::string out = MakeTempFolder("mapgen");
    const std::string args = "--out '" + out + "' --game '" + SharedGameFolder() +
                             "' --region 136 --size 60x40 --seed 3 --width 2 --slot 12";
    int code = -1;
    const std::string first = RunMapgen(args, &code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(first.find("Plains River"), std::string::npos) << first;
    EXPECT_NE(first.find("hash "), std::string::npos) << first;
    for (const char* file : {"map_zoom0.png", "map_zoom4.png", "maps/qvmap12.dat"})
        EXPECT_TRUE(fs::is_regular_file(fs::path(out) / file)) << file;
    // The second run writes to the same folder with the same seed; its whole output must match,
    // hash line included.
    EXPECT_EQ(RunMapgen(args, &code), first);
    fs::remove_all(out);
}

TEST(Mapgen, BadOptionsGiveTheUsage) {
    for (const char* args :
         {"", "--out x --region 251", "--out x --size 10x40", "--out x --size 60x201",
          "--out x --season spring", "--out x --width 12", "--out x --bogus 1", "--out"}) {
        // Starting from -1 means the 2 must come from the program.
        int code = -1;
        RunMapgen(args, &code);
        EXPECT_EQ(code, 2) << args;
    }
}
