// The resident order-of-battle file: read once per change of nation, damaged files refused and
// named with the resident file kept, the tail of a file without templates zero.
#include <gtest/gtest.h>

#include "gamedata/oob_file.h"
#include "platform/backend/headless.h"
#include "tests/gamedata/oob_fixture.h"

namespace {

using oob_fixture::OobImage;

// Runs LoadOobFile against files written into a temporary game folder and looks at three things it
// leaves behind: the buffer, the resident nation in gOobLoaded and the logged message boxes. The
// set-up resets all three, because they are globals that outlive a test. After that, the tests
// write a file, load it, and check whether the buffer was replaced or kept.
class OobFileTest : public testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        oob_fixture::ResetOobState();
    }
    TempGameFolder folder{"oob"};
};

TEST_F(OobFileTest, TheResidentNationIsNotReadAgain) {
    OobImage image;
    image.Name(OOB_TITLE, 0, "First");
    oob_fixture::WriteOob(folder.root, 12, image);
    ASSERT_EQ(LoadOobFile(12), gOobBuffer);
    EXPECT_EQ(gOobLoaded, 12);

    image.Name(OOB_TITLE, 0, "Second");
    oob_fixture::WriteOob(folder.root, 12, image);
    // The file on disk now says Second, but nation 12 is already resident, so the buffer keeps the
    // first text.
    ASSERT_EQ(LoadOobFile(12), gOobBuffer);
    EXPECT_STREQ(reinterpret_cast<const char*>(gOobBuffer), "First");
}

TEST_F(OobFileTest, FilesBySize) {
    // Says whether a file of this size is accepted and whether a message box must name it. The
    // accepted sizes run from the minimum to the full size, both included; one byte to either side
    // is refused.
    struct Case {
        size_t size;
        bool loads;
        bool named;
    } cases[] = {
        {OOB_FILE_BYTES, true, false},
        {OOB_MIN_FILE_BYTES, true, false},       // no templates: the tail reads zero
        {OOB_MIN_FILE_BYTES + 500, true, false}, // part of the reserved bytes
        {OOB_MIN_FILE_BYTES - 1, false, true},
        {100, false, true},
        {0, false, true},
        {OOB_FILE_BYTES + 1, false, true},
    };
    // Each case takes a new nation number. A damaged file is reported once per nation, and that
    // record is not reset inside the loop, so a reused number would leave the box out.
    int nation = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        headless::Reset();
        // A resident file with templates, which a refused file must leave in place and a
        // shorter good one must not leave behind.
        OobImage resident;
        resident.Byte(OOB_TEMPLATE_MORALE_MOD, 999, 7);
        resident.Byte(OOB_RESERVED, 0, 9);
        oob_fixture::WriteOob(folder.root, 1, resident);
        // Forces the read of nation 1. After a refused case it is still resident, and the load
        // would return without touching the file.
        gOobLoaded = -1;
        ASSERT_NE(LoadOobFile(1), nullptr);

        OobImage image;
        // Index 999 with two bytes per type, second byte: the last byte a file without templates
        // still holds, checked below at OOB_MIN_FILE_BYTES - 1.
        image.Byte(OOB_TYPE_DESERT_ICON, 999, 5, 2, 1); // the last byte of the type arrays
        image.Byte(OOB_TEMPLATE_MORALE_MOD, 999, 3);
        oob_fixture::WriteOob(folder.root, nation, image, c.size);
        uint8_t* got = LoadOobFile(nation);
        if (c.loads) {
            EXPECT_EQ(got, gOobBuffer);
            EXPECT_EQ(gOobLoaded, nation);
            EXPECT_EQ(gOobBuffer[OOB_MIN_FILE_BYTES - 1], 5);
            // Three values tell the outcomes apart: 3 comes from the full file, 0 from a cleared
            // tail, and 7 would be the previous nation's template left behind.
            EXPECT_EQ(gOobBuffer[OOB_FILE_BYTES - 1], c.size == OOB_FILE_BYTES ? 3 : 0);
            EXPECT_EQ(gOobBuffer[OOB_RESERVED], 0);
        } else {
            EXPECT_EQ(got, nullptr);
            // A refusal must leave both the nation number and the bytes alone; if only one
            // changed, later reads would take one nation's data for another's.
            EXPECT_EQ(gOobLoaded, 1);
            EXPECT_EQ(gOobBuffer[OOB_FILE_BYTES - 1], 7);
            EXPECT_EQ(gOobBuffer[OOB_RESERVED], 9);
        }
        const auto& boxes = headless::MessageBoxLog();
        ASSERT_EQ(boxes.size(), c.named ? 1u : 0u);
        if (c.named) {
            char name[40];
            std::snprintf(name, sizeof name, "obat%.3d.obf", nation);
            EXPECT_NE(boxes[0].find(name), std::string::npos) << boxes[0];
        }
        ++nation;
    }
}

TEST_F(OobFileTest, AMissingFileKeepsTheResidentOneAndSaysNothing) {
    OobImage image;
    image.Byte(OOB_TYPE_CLASS, 3, 44);
    oob_fixture::WriteOob(folder.root, 12, image);
    ASSERT_NE(LoadOobFile(12), nullptr);
    // Nation 13 has no file, while -1 and 1000 are no usable nation numbers. The three fail alike,
    // without a message box.
    EXPECT_EQ(LoadOobFile(13), nullptr);
    EXPECT_EQ(LoadOobFile(-1), nullptr);
    EXPECT_EQ(LoadOobFile(1000), nullptr);
    EXPECT_EQ(gOobLoaded, 12);
    EXPECT_EQ(OobByteAt(OOB_TYPE_CLASS + 3), 44);
    EXPECT_TRUE(headless::MessageBoxLog().empty());
}

TEST_F(OobFileTest, ADamagedFileIsNamedOnceEvenWhenAskedForAgain) {
    oob_fixture::WriteOob(folder.root, 40, OobImage{}, 5000);
    EXPECT_EQ(LoadOobFile(40), nullptr);
    EXPECT_EQ(LoadOobFile(40), nullptr);
    // The log is not reset between the two loads, so a second report would make it two.
    EXPECT_EQ(headless::MessageBoxLog().size(), 1u);
}

TEST(OobLayoutTest, ReadersStayInsideTheFile) {
    gOobBuffer[OOB_FILE_BYTES - 1] = 0x12;
    EXPECT_EQ(OobByteAt(OOB_FILE_BYTES - 1), 0x12);
    EXPECT_EQ(OobByteAt(OOB_FILE_BYTES), 0);
    EXPECT_EQ(OobByteAt(-1), 0);
    // A word needs two bytes and only one is left, so the result is 0 even though that byte holds
    // 0x12.
    EXPECT_EQ(OobWordAt(OOB_FILE_BYTES - 1), 0);
    gOobBuffer[OOB_TYPE_COST] = 0x34;
    gOobBuffer[OOB_TYPE_COST + 1] = 0xFF;
    // The low byte comes first and the result is signed: 0x34 then 0xFF reads as -204.
    EXPECT_EQ(OobWordAt(OOB_TYPE_COST), int16_t(0xFF34));
}

} // namespace
