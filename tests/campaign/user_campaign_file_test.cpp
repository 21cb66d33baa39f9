// The user campaign file: its layout, what a read refuses (naming the file and the field) and
// holds, a shorter file read zero-filled, the reserved bytes carried through, the links the
// driver follows.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/user_campaign.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// Reads and writes in these tests go through the one global record gUserCampaign, so it is zeroed
// on both sides of each test; a field left from one test would otherwise land in the next one's
// file.
class UserCampaignFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::memset(&gUserCampaign, 0, sizeof gUserCampaign); }
    void TearDown() override { std::memset(&gUserCampaign, 0, sizeof gUserCampaign); }
    // The record's bytes as a file of campaign 3, cut to size bytes when given.
    void Write(size_t size = USER_CAMPAIGN_SIZE) {
        // The name is fixed to campaign 3, so a test reads it back with ReadUserCampaign(3), and
        // campaign 4 stays a campaign without a file.
        std::filesystem::create_directories(folder.root + "/campaigns");
        std::vector<char> bytes(sizeof gUserCampaign);
        std::memcpy(bytes.data(), &gUserCampaign, sizeof gUserCampaign);
        // Resizing cuts or pads the copy, not the record: 100 keeps the first 100 bytes,
        // USER_CAMPAIGN_SIZE + 1 ends in an extra zero, and 0 gives an empty file.
        bytes.resize(size, 0);
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the caller reads them.
        std::ofstream(folder.root + "/campaigns/ucamp003.dat", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    TempGameFolder folder{"ucamp"};
};

} // namespace

TEST_F(UserCampaignFileTest, TheFieldsLieWhereTheFileHasThem) {
    // Node 7, link 3 is element 7 * 5 + 3 = 38, which is 76 bytes into the table, so link must
    // start at 98947. A field added or widened before it stops the build.
    static_assert(offsetof(UserCampaignRec, link) + (7 * 5 + 3) * 2 == 99023);
    // The offset is odd although the field holds 4-byte numbers, so the record must be laid out
    // without padding.
    static_assert(offsetof(UserCampaignRec, buyPoints) == 112933);
    gUserCampaign.link[7][3] = 0x1234;
    gUserCampaign.buyPoints[0] = -500;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&gUserCampaign);
    // The low byte comes first: 0x1234 is stored as 0x34, then 0x12.
    EXPECT_EQ(bytes[99023], 0x34);
    EXPECT_EQ(bytes[99024], 0x12);
    int32_t buy;
    // Copied out byte by byte, because 112933 is not a multiple of 4 and an int32_t must not be
    // read through a pointer there.
    std::memcpy(&buy, bytes + 112933, 4);
    EXPECT_EQ(buy, -500);
}

TEST_F(UserCampaignFileTest, AFileReadAndWrittenAgainKeepsItsReservedBytes) {
    std::snprintf(gUserCampaign.name, sizeof gUserCampaign.name, "%s", "Reserved");
    gUserCampaign.reserved0 = 7;
    gUserCampaign.reserved16030[100] = 8;
    gUserCampaign.reserved122925[17979] = 9;
    gUserCampaign.location[0] = 44;
    Write();
    ASSERT_TRUE(ReadUserCampaign(3)) << gUserCampaignFault;
    ASSERT_TRUE(WriteUserCampaign(3));
    // Without this clearing the checks below could pass on values still in memory; now they must
    // come from the file WriteUserCampaign made.
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    ASSERT_TRUE(ReadUserCampaign(3));
    EXPECT_EQ(gUserCampaign.reserved0, 7);
    EXPECT_EQ(gUserCampaign.reserved16030[100], 8);
    EXPECT_EQ(gUserCampaign.reserved122925[17979], 9);
    // The unary plus makes a plain value of the field: EXPECT_EQ takes references, which cannot
    // bind to a field of a packed record.
    EXPECT_EQ(+gUserCampaign.location[0], 44);
}

TEST_F(UserCampaignFileTest, AShorterFileReadsZeroFilledALongerOneIsRefused) {
    std::snprintf(gUserCampaign.name, sizeof gUserCampaign.name, "%s", "Short");
    gUserCampaign.buyPoints[998] = 5; // past the cut
    // buyPoints[998] lies at 112933 + 998 * 4 = 116925, far past byte 100, so the 5 does not reach
    // the file and must read as 0.
    Write(100);
    ASSERT_TRUE(ReadUserCampaign(3)) << gUserCampaignFault;
    EXPECT_STREQ(gUserCampaign.name, "Short");
    EXPECT_EQ(+gUserCampaign.buyPoints[998], 0);
    // The record still holds the valid "Short" campaign from the last read, so the one extra byte
    // is the sole ground for refusal.
    Write(USER_CAMPAIGN_SIZE + 1);
    EXPECT_FALSE(ReadUserCampaign(3));
    EXPECT_NE(std::string(gUserCampaignFault).find("campaigns/ucamp003.dat"), std::string::npos)
        << gUserCampaignFault;
    EXPECT_EQ(gUserCampaign.name[0], 0) << "the record is left cleared";
    Write(0);
    EXPECT_FALSE(ReadUserCampaign(3));
    // Both failures return false; the empty fault text is what tells a campaign without a file
    // from a damaged one. It also shows that the text of the earlier refusal does not linger.
    EXPECT_FALSE(ReadUserCampaign(4)) << "no file";
    EXPECT_STREQ(gUserCampaignFault, "") << "a campaign not made yet is no fault";
}

TEST_F(UserCampaignFileTest, ValuesThatWouldIndexPastATableAreRefusedNamingTheField) {
    struct Case {
        const char* fault;
        void (*damage)();
    };
    // Each entry breaks one field of an otherwise valid record. For a mission the fault gives the
    // value and the side, which is the second index: mission[12][1] = 7 reads "mission 7 of side
    // 1". The name cases fill all 32 bytes, leaving no terminating zero.
    const Case cases[] = {
        {"mission 7 of side 1", [] { gUserCampaign.mission[12][1] = 7; }},
        {"mission -1 of side 0", [] { gUserCampaign.mission[0][0] = -1; }},
        {"enemy nation 100", [] { gUserCampaign.enemyNation[5] = 100; }},
        {"the nation 120", [] { gUserCampaign.nation = 120; }},
        {"campaign name has no end", [] { std::memset(gUserCampaign.name, 'x', 32); }},
        {"name of node 9 has no end", [] { std::memset(gUserCampaign.nodeName[9], 'y', 32); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
        std::snprintf(gUserCampaign.name, sizeof gUserCampaign.name, "%s", "Damaged");
        c.damage();
        Write();
        EXPECT_FALSE(ReadUserCampaign(3));
        EXPECT_NE(std::string(gUserCampaignFault).find(c.fault), std::string::npos)
            << gUserCampaignFault;
        // The name was set before the write, so a zero here shows that the refused record was
        // cleared and not left half loaded.
        EXPECT_EQ(gUserCampaign.name[0], 0);
    }
}

// Unlike the table indexes above, these values do not make the read fail: each is moved to the
// nearest end of its range, such as 99 air strikes to 50 and -5 to -1.
TEST_F(UserCampaignFileTest, TheOtherValuesAreHeldToTheEditorsRanges) {
    std::snprintf(gUserCampaign.name, sizeof gUserCampaign.name, "%s", "Held");
    gUserCampaign.airStrikes[1] = 99;
    gUserCampaign.airStrikes[2] = -5;
    gUserCampaign.turnLimit[3] = 200;
    gUserCampaign.turnLimit[4] = -2;
    gUserCampaign.buyPoints[5] = 70000;
    // The lowest int, written as a difference because 2147483648 does not fit an int. Its negation
    // does not fit either, so the limit has to be applied by comparing, not by way of the absolute
    // value.
    gUserCampaign.supportPoints[6] = -2147483647 - 1;
    gUserCampaign.scoreLevel[2] = 65535;
    gUserCampaign.bprDivisor = 12000;
    Write();
    ASSERT_TRUE(ReadUserCampaign(3)) << gUserCampaignFault;
    EXPECT_EQ(+gUserCampaign.airStrikes[1], 50);
    EXPECT_EQ(+gUserCampaign.airStrikes[2], -1);
    EXPECT_EQ(+gUserCampaign.turnLimit[3], 90);
    EXPECT_EQ(+gUserCampaign.turnLimit[4], 0);
    EXPECT_EQ(+gUserCampaign.buyPoints[5], 65000);
    EXPECT_EQ(+gUserCampaign.supportPoints[6], -65000);
    EXPECT_EQ(+gUserCampaign.scoreLevel[2], 9000);
    EXPECT_EQ(+gUserCampaign.bprDivisor, 9999);
}

TEST(UserCampaignLinks, ALinkOutsideTheNodesEndsTheCampaign) {
    // Nodes run from 0 to 998 and 1000 stands for the end. 999, just past the last node, and
    // negative links give 1000 as well, so a caller has one value to test for.
    for (const int end : {999, 1000, 1500, -1, -32768}) EXPECT_EQ(UserCampaignNextNode(end), 1000);
    for (const int node : {0, 1, 998}) EXPECT_EQ(UserCampaignNextNode(node), node);
    char name[32];
    MakeUserCampaignName(name, 1000);
    // The number is padded to three digits but not cut to them: 3 gives 003, 1000 keeps its four.
    // With the terminating zero this name takes 24 of the 32 bytes.
    EXPECT_STREQ(name, "campaigns/ucamp1000.dat");
}
