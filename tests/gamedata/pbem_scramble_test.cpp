// The scramble of PBEM and tournament files: twice is the identity, its bytes are fixed by a
// golden vector (files scrambled otherwise cannot be read), the header never reads as plain for
// any slot, the fast pass agrees with the single byte everywhere, and the file pass replaces the
// file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/pbem_scramble.h"
#include "gamedata/save_container.h"
#include "tests/fixtures/temp_folder.h"

namespace {

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    return bytes;
}

TEST(PbemScramble, AGoldenVectorFixesTheFormat) {
    const int positions[] = {0, 19, 31, 32, 40, 43, 100, 122, 200, 305, 1000, 4095};
    struct Case {
        int slot;
        uint8_t bytes[12];
    } cases[] = {
        {0, {98, 39, 100, 172, 55, 42, 35, 59, 135, 227, 167, 147}},
        {3, {98, 39, 100, 60, 56, 6, 134, 101, 88, 56, 120, 22}},
        {249, {98, 39, 100, 29, 28, 180, 76, 84, 124, 167, 92, 6}},
        {999, {98, 39, 100, 29, 28, 180, 76, 84, 124, 167, 92, 6}}, // tournaments: 999 % 250
    };
    for (const Case& c : cases)
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(
                ScrambleSaveByte(static_cast<uint8_t>(positions[i] * 7), positions[i], c.slot),
                c.bytes[i])
                << "slot " << c.slot << " position " << positions[i];
}

TEST(PbemScramble, TwiceIsTheIdentityAndThePassAgreesWithEachByte) {
    for (int slot : {0, 1, 7, 42, 120, 186, 249, 250, 731}) {
        const std::vector<uint8_t> plain = Pattern(5000);
        std::vector<uint8_t> bytes = plain;
        ScramblePbemBytes(bytes.data(), bytes.size(), slot);
        for (size_t i = 0; i < bytes.size(); ++i)
            ASSERT_EQ(bytes[i], ScrambleSaveByte(plain[i], static_cast<int32_t>(i), slot))
                << "slot " << slot << " position " << i;
        ScramblePbemBytes(bytes.data(), bytes.size(), slot);
        EXPECT_EQ(bytes, plain) << slot;
    }
    std::vector<uint8_t> shorter = Pattern(10);
    ScramblePbemBytes(shorter.data(), shorter.size(), 5);
    for (size_t i = 0; i < shorter.size(); ++i)
        EXPECT_EQ(shorter[i], ScrambleSaveByte(static_cast<uint8_t>(i * 7), (int32_t)i, 5));
}

// The first 32 key bytes come from the position alone and none is 0, so a scrambled header is
// never taken for a plain one.
TEST(PbemScramble, TheHeaderNeverReadsAsPlain) {
    for (int slot = 0; slot < 1000; slot += 37)
        for (int p = 0; p < 32; ++p) {
            EXPECT_NE(ScrambleSaveByte(0, p, slot), 0) << p;
            EXPECT_EQ(ScrambleSaveByte(0, p, slot), ScrambleSaveByte(0, p, 0)) << p;
        }
    // Past the head each PBEM slot has keys of its own (a few window bytes aside).
    std::vector<uint8_t> a(256, 0), b(256, 0);
    ScramblePbemBytes(a.data(), a.size(), 10);
    ScramblePbemBytes(b.data(), b.size(), 11);
    int same = 0;
    for (size_t i = 32; i < a.size(); ++i) same += a[i] == b[i];
    EXPECT_LT(same, 32);
}

class PbemScrambleFileTest : public TempGameRoot {};

TEST_F(PbemScrambleFileTest, TheFilePassReplacesTheFileWholeAndTwiceGivesItBack) {
    const std::vector<uint8_t> plain = Pattern(3000);
    WriteReal("pbem games/qveml012.dat", std::string(plain.begin(), plain.end()));
    ASSERT_TRUE(ScramblePbemFile(12, 0));
    const std::string scrambled = ReadReal("pbem games/qveml012.dat");
    ASSERT_EQ(scrambled.size(), plain.size());
    EXPECT_NE(std::vector<uint8_t>(scrambled.begin(), scrambled.end()), plain);
    ASSERT_TRUE(UnscramblePbemFile(12, 0));
    const std::string back = ReadReal("pbem games/qveml012.dat");
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.end()), plain);
    // The tournament file of the slot; nothing for a file that is not there.
    WriteReal("tournaments/qvtscn012.dat", std::string(plain.begin(), plain.end()));
    ASSERT_TRUE(ScramblePbemFile(12, 1));
    EXPECT_EQ(ReadReal("tournaments/qvtscn012.dat"), scrambled);
    EXPECT_FALSE(ScramblePbemFile(13, 0));
    EXPECT_FALSE(ExistsReal("pbem games/qveml013.dat"));
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        files += e.is_regular_file();
    EXPECT_EQ(files, 2) << "no .new or temporary file is left";
}

} // namespace
