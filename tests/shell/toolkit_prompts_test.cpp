// The line editor and the number prompts, driven by keys through the headless backend: length
// limits, refused characters, Backspace and its wipe, Esc, masked echo, editing behind existing
// text, and the results and limits of the four number prompts.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "shell/input.h"
#include "shell/prompts.h"
#include "tests/shell/toolkit_fixture.h"

namespace {

using namespace toolkit;

class ToolkitPromptsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        slot = AllocPaneSlot(100, 100, 400, 130);
        ASSERT_GE(slot, 0);
        gCurrentTextPane = slot;
    }
    void TearDown() override {
        FreePaneSlot(slot);
        ToolkitTest::TearDown();
    }
    static void Enter() { headless::Key(VK_RETURN, 13); }
    static void Esc() { headless::Key(VK_ESCAPE, 27); }
    static void Back() { headless::Key(VK_BACK, 8); }
    int slot = -1;
};

TEST_F(ToolkitPromptsTest, TheBufferSizeLimitsTheTextAndRefusedCharactersAreDropped) {
    char buffer[10] = "junk";
    headless::Type("ABCDEFGHIJKL");
    Enter();
    EXPECT_STREQ(InputText(slot, buffer, 1, 10, 2, 2), "ABCDEFGHI") << "9 characters and the end";

    char line[40];
    headless::Type("a{b|c}d~e");
    headless::Key(0xDC, 200); // a byte above 122
    headless::Key(VK_LEFT);   // keys without a character are not typed
    headless::Key(0x70);      // F1, 112 like 'p'
    headless::Key(VK_DELETE); // 46 like '.'
    Enter();
    EXPECT_STREQ(InputText(slot, line, 1, 40, 2, 2), "abcde");
    EXPECT_EQ(gLastKey, 0) << "keys are used up";
    EXPECT_EQ(headless::PendingSteps(), 0);

    char big[300];
    headless::Type(std::string(150, 'z').c_str());
    Enter();
    EXPECT_EQ(std::string(InputText(slot, big, 1, 300, 2, 2)).size(), (size_t)INPUT_TEXT_LIMIT);
}

TEST_F(ToolkitPromptsTest, BackspaceDeletesAndWipesEscEmptiesAndEditingContinuesBehindText) {
    char buffer[33] = "abc";
    VfxWritePixel(gPanes[slot], 250, 20, 77);
    Back();
    Back();
    Back();
    Back(); // on an empty buffer: nothing, no wipe
    headless::Type("xy");
    Enter();
    EXPECT_STREQ(InputText(slot, buffer, 0, 33, 2, 2), "xy");
    EXPECT_EQ(VfxReadPixel(gPanes[slot], 250, 20), 12) << "a deletion wipes the pane";

    VfxWritePixel(gPanes[slot], 250, 20, 77);
    Back();
    Esc();
    buffer[0] = 0;
    EXPECT_STREQ(InputText(slot, buffer, 0, 33, 2, 2), "");
    EXPECT_EQ(VfxReadPixel(gPanes[slot], 250, 20), 77) << "Backspace on nothing does not wipe";

    std::strcpy(buffer, "keep");
    headless::Type("more");
    Esc();
    EXPECT_FALSE(InputTextWithPrompt(slot, buffer, "Name:", 0, 33, 3, 3));
    EXPECT_STREQ(buffer, "") << "Esc empties the buffer";
}

TEST_F(ToolkitPromptsTest, TheEchoShowsThePromptAndMasksPasswords) {
    static std::string last;
    SetTextDrawHook([](VfxPane, int, int, const uint8_t*, const char* text) { last = text; });
    char buffer[10];
    headless::Type("pw1");
    Enter();
    InputTextMasked(slot, buffer, 1, 10, 2, 2);
    EXPECT_STREQ(buffer, "pw1");
    EXPECT_EQ(last, "***");

    char name[16] = "Bob";
    headless::Type("s");
    Enter();
    EXPECT_TRUE(InputTextWithPrompt(slot, name, "Name:", 0, 16, 3, 3));
    EXPECT_EQ(last, "Name: Bobs");
    SetTextDrawHook(nullptr);
    EXPECT_EQ(Pixel(100 + 3, 100 + 3), 10) << "printed in the pane at (3, 3)";
}

TEST_F(ToolkitPromptsTest, InputAtTheCursorFollowsThePromptJustPrinted) {
    PrintTextAt(2, 2, "%s", "Go:");
    char buffer[20];
    headless::Type("n");
    Enter();
    InputTextAtCursor(slot, buffer, 1, 20);
    EXPECT_EQ(VfxReadPixel(gPanes[slot], 2 + 3 * PLAIN, 2), 10) << "n right behind the prompt";
}

TEST_F(ToolkitPromptsTest, NumberPromptsGiveTheirResultsLimitsAndEscValues) {
    struct Case {
        const char* typed; // nullptr: Esc
        int kind;          // 0 PromptNumber, 1 PromptUnsigned, 2 PromptByteDefault
        int expected;
    } cases[] = {
        {"42", 0, 42}, {"-17", 0, -17},     {nullptr, 0, PROMPT_CANCELLED},
        {"", 0, 0},    {"40000", 0, 32767}, {"-40000", 0, -32768},
        {"-5", 1, 0},  {"70000", 1, 65535}, {nullptr, 1, 0},
        {"x12", 1, 0}, {"300", 2, 255},     {nullptr, 2, 0},
    };
    for (const Case& c : cases) {
        if (c.typed) {
            if (c.kind == 2)
                for (int i = 0; i < 3; i++) Back(); // the default 100 is written out first
            headless::Type(c.typed);
            Enter();
        } else {
            Esc();
        }
        int result = 0;
        if (c.kind == 0) result = PromptNumber(slot, "Number?");
        if (c.kind == 1) result = PromptUnsigned(slot, "Number?");
        if (c.kind == 2) result = PromptByteDefault(slot, "Byte?", 100);
        EXPECT_EQ(result, c.expected) << (c.typed ? c.typed : "Esc") << " kind " << c.kind;
        EXPECT_EQ(gCurrentTextPane, slot);
        EXPECT_EQ(gTextLeftMargin, 1);
    }
}

TEST_F(ToolkitPromptsTest, TheDefaultStandsReadyToBeEdited) {
    Back();
    Enter();
    EXPECT_EQ(PromptNumberDefault(slot, "Turns?", 25), 2);
    headless::Type("0");
    Enter();
    EXPECT_EQ(PromptNumberDefault(slot, "Turns?", 25), 250);
    Esc();
    EXPECT_EQ(PromptNumberDefault(slot, "Turns?", 25), 0) << "Esc gives 0, not the default";
}

TEST(ToolkitParseInt, ReadsAsAtoiDoesAndSaturates) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"12", 12},
        {"  -7x", -7},
        {"+3", 3},
        {"", 0},
        {"abc", 0},
        {"- 4", 0},
        {nullptr, 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << (c.text ? c.text : "null");
}

} // namespace
