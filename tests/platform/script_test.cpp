// The headless script: each line's messages as backend input, bad lines refused with their line
// named, waits that hold the queue until their condition holds and fail with exit code 97 past
// the pump cap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/backend_internal.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// The defaulted comparison lets whole lists of messages be compared at once.
struct EventRec {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    bool operator==(const EventRec&) const = default;
};

// Every message the queued steps give now, across the step boundaries.
std::vector<EventRec> DrainInput() {
    // PollInput returns false once at the end of a step, so a single false does not mean the end.
    // Two in a row do: for two key steps the polls give true, true, false, true, true, false,
    // false. A wait that is not met also ends the loop this way, with its step still queued.
    std::vector<EventRec> out;
    backend::InputEvent e;
    for (int idle = 0; idle < 2;) {
        if (backend::PollInput(&e)) {
            out.push_back({e.message, e.wParam, e.lParam});
            idle = 0;
        } else {
            ++idle;
        }
    }
    return out;
}

class ScriptTest : public ::testing::Test {
protected:
    // The throwing exit hook turns an exit of the program into an ExitCalled exception that a test
    // can catch. Each test sets its own button locator if it needs one.
    void SetUp() override {
        headless::Reset();
        headless::SetExitHook(headless::ThrowingExitHook);
        headless::SetButtonLocator(nullptr);
    }
    void TearDown() override {
        headless::SetExitHook(nullptr);
        headless::SetButtonLocator(nullptr);
    }
};

struct LineCase {
    const char* line;
    std::vector<EventRec> events;
};

TEST_F(ScriptTest, EachLineGivesItsMessages) {
    // The position has x in the low 16 bits and y in the high ones: 20 * 65536 + 10 = 1310730.
    const LPARAM at = MAKELPARAM_XY(10, 20);
    // A key is a number, decimal or hexadecimal, or a name in either case. The optional second
    // word is the character: a single one stands for itself, so 1 is '1', while 13 and 08 are
    // character codes. A click uses the left button unless another is given by name or number. The
    // wParam of a press has the button's flag, and that of a release is 0.
    const LineCase cases[] = {
        {"key 65 a", {{WM_KEYDOWN, 65, 1}, {WM_CHAR, 'a', 1}}},
        {"key ESC", {{WM_KEYDOWN, VK_ESCAPE, 1}}},
        {"key return 13", {{WM_KEYDOWN, VK_RETURN, 1}, {WM_CHAR, 13, 1}}},
        {"key F1", {{WM_KEYDOWN, VK_F1, 1}}},
        {"key BACK 08", {{WM_KEYDOWN, VK_BACK, 1}, {WM_CHAR, 8, 1}}},
        {"key 0x25", {{WM_KEYDOWN, VK_LEFT, 1}}},
        {"key 49 1", {{WM_KEYDOWN, 49, 1}, {WM_CHAR, '1', 1}}},
        {"key PLUS +", {{WM_KEYDOWN, VK_OEM_PLUS, 1}, {WM_CHAR, '+', 1}}},
        {"key minus -", {{WM_KEYDOWN, VK_OEM_MINUS, 1}, {WM_CHAR, '-', 1}}},
        {"key + +", {{WM_KEYDOWN, VK_OEM_PLUS, 1}, {WM_CHAR, '+', 1}}},
        {"type +-",
         {{WM_KEYDOWN, VK_OEM_PLUS, 1},
          {WM_CHAR, '+', 1},
          {WM_KEYDOWN, VK_OEM_MINUS, 1},
          {WM_CHAR, '-', 1}}},
        {"click 10 20", {{WM_MOUSEMOVE, 0, at}, {WM_LBUTTONDOWN, 1, at}, {WM_LBUTTONUP, 0, at}}},
        {"click 10 20 right",
         {{WM_MOUSEMOVE, 0, at}, {WM_RBUTTONDOWN, 2, at}, {WM_RBUTTONUP, 0, at}}},
        {"click 10 20 2",
         {{WM_MOUSEMOVE, 0, at}, {WM_MBUTTONDOWN, 0x10, at}, {WM_MBUTTONUP, 0, at}}},
        {"  move 10 20  ", {{WM_MOUSEMOVE, 0, at}}},
        {"type a B",
         {{WM_KEYDOWN, 'A', 1},
          {WM_CHAR, 'a', 1},
          {WM_KEYDOWN, ' ', 1},
          {WM_CHAR, ' ', 1},
          {WM_KEYDOWN, 'B', 1},
          {WM_CHAR, 'B', 1}}},
        {"quit", {{WM_CLOSE, 0, 0}}},
        {"# a comment", {}},
        {"", {}},
    };
    for (const LineCase& c : cases) {
        std::string error;
        // The line before has been drained completely, so the messages read below come from this
        // line alone.
        ASSERT_TRUE(headless::LoadScriptText(c.line, &error)) << c.line << ": " << error;
        EXPECT_EQ(DrainInput(), c.events) << c.line;
    }
}

TEST_F(ScriptTest, OneStepPerDrainOfTheInput) {
    ASSERT_TRUE(headless::LoadScriptText("key 65 a\nkey 66 b\n", nullptr));
    backend::InputEvent e;
    ASSERT_TRUE(backend::PollInput(&e));
    ASSERT_TRUE(backend::PollInput(&e));
    EXPECT_EQ(e.wParam, uintptr_t('a'));
    // This false marks the boundary between the two steps; the next poll starts the second one.
    EXPECT_FALSE(backend::PollInput(&e));
    ASSERT_TRUE(backend::PollInput(&e));
    EXPECT_EQ(e.wParam, uintptr_t('B'));
}

TEST_F(ScriptTest, BadLinesAreRefusedByNumberAndNothingIsQueued) {
    // Covers unknown commands, too few or too many arguments, and values that are out of range.
    // "repeat" without a matching "until-button", and the reverse, are refused too, with the line
    // where they stand.
    const char* bad[] = {"bogus 1",  "click 10",      "click 1 2 3",       "click 1 2 left 4",
                         "key",      "key NOPE",      "key 300",           "key 65 ab",
                         "type",     "wait-button x", "wait-presents",     "shot",
                         "quit now", "move -1 5",     "wait-button 1 2 3", "until-button 9",
                         "repeat",   "repeat now"};
    for (const char* line : bad) {
        std::string error;
        // The bad line is the third, with valid lines around it. The comment line counts in the
        // numbering, and the valid first line must not stay queued.
        std::string text = "key 65 a\n# fine so far\n" + std::string(line) + "\nquit\n";
        EXPECT_FALSE(headless::LoadScriptText(text, &error)) << line;
        // Searching from position 0 and finding 0 means that the message starts with this text.
        EXPECT_EQ(error.rfind("script line 3: ", 0), 0u) << error;
        EXPECT_NE(error.find(line), std::string::npos) << error;
        EXPECT_EQ(headless::PendingSteps(), 0) << line;
    }
    std::string error;
    EXPECT_FALSE(headless::LoadScriptFile("/nonexistent/script.txt", &error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

TEST_F(ScriptTest, WaitPastTheCapFailsWithCode97NamingTheStep) {
    headless::SetPumpCap(5);
    headless::Key('A', 'a');
    headless::WaitForButton(7);
    DrainInput(); // the key's two messages, the step's end, the wait's first poll
    backend::InputEvent e;
    EXPECT_FALSE(backend::PollInput(&e));
    // Two of the wait's polls are already used, one in DrainInput and one above. These are the
    // third to fifth, which the cap of 5 still allows; the sixth one fails.
    for (int poll = 3; poll <= 5; ++poll) EXPECT_FALSE(backend::PollInput(&e)) << poll;
    testing::internal::CaptureStderr();
    try {
        backend::PollInput(&e);
        ADD_FAILURE() << "the wait did not fail";
    } catch (const headless::ExitCalled& exit) {
        EXPECT_EQ(exit.code, 97);
    }
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("step 2"), std::string::npos) << message;
    EXPECT_NE(message.find("wait-button 7"), std::string::npos) << message;
    // A failed wait also drops the steps that are left, so nothing carries over.
    EXPECT_EQ(headless::PendingSteps(), 0);
}

TEST_F(ScriptTest, ScriptWaitFailureNamesTheScriptLine) {
    // The wait's first poll is allowed and its second is past the cap, so DrainInput throws before
    // it would give up by itself.
    headless::SetPumpCap(1);
    ASSERT_TRUE(headless::LoadScriptText("# start\n\nwait-presents 1\n", nullptr));
    testing::internal::CaptureStderr();
    EXPECT_THROW(DrainInput(), headless::ExitCalled);
    std::string message = testing::internal::GetCapturedStderr();
    // A step from a script is named by its line, with the comment and the empty line counted.
    // Steps queued by direct calls are named by their position instead.
    EXPECT_NE(message.find("script line 3"), std::string::npos) << message;
}

int gLocatorCalls = 0;

// Button 4 appears on the third look, centred at (120, 45).
bool LateButtonLocator(int id, int* x, int* y, std::string* why) {
    // Just looks for button 4 are counted, because the first test cuts the second one off. The
    // count is 1 and 2 for the refused looks and 3 for the one that succeeds.
    if (id != 4 || ++gLocatorCalls < 3) {
        *why = "is not drawn yet";
        return false;
    }
    *x = 120;
    *y = 45;
    return true;
}

TEST_F(ScriptTest, ClickButtonWaitsForTheButtonThenClicksItsCentre) {
    gLocatorCalls = 0;
    headless::SetButtonLocator(LateButtonLocator);
    headless::ClickButton(4);
    backend::InputEvent e;
    // Each poll looks for the button once. These two looks fail, and the first poll inside
    // DrainInput makes the third one, which succeeds and starts the click.
    EXPECT_FALSE(backend::PollInput(&e));
    EXPECT_FALSE(backend::PollInput(&e));
    const LPARAM at = MAKELPARAM_XY(120, 45);
    std::vector<EventRec> expected = {
        {WM_MOUSEMOVE, 0, at}, {WM_LBUTTONDOWN, 1, at}, {WM_LBUTTONUP, 0, at}};
    EXPECT_EQ(DrainInput(), expected);
    // Once the button is found its position is kept for the whole click, with no further look.
    EXPECT_EQ(gLocatorCalls, 3);
}

// Button 9 shows from its third look on; no other button ever does.
int gNineLooks = 0;
bool NineLaterLocator(int id, int* x, int* y, std::string* why) {
    if (id != 9 || ++gNineLooks < 3) {
        *why = "is not drawn";
        return false;
    }
    *x = 30;
    *y = 40;
    return true;
}

// A wait for either of two buttons is met by the one that shows; a repeat runs its steps until
// its button shows (here on the third look: three rounds), and the step log a replay follows
// lists each round's steps.
TEST_F(ScriptTest, EitherButtonWaitAndRepeatUntilAButtonShows) {
    // Two looks are counted as done already, so the first look for button 9 succeeds while button
    // 4 stays missing.
    gNineLooks = 2;
    headless::SetButtonLocator(NineLaterLocator);
    ASSERT_TRUE(headless::LoadScriptText("wait-button 4 9\nkey 65 a\n", nullptr));
    EXPECT_EQ(DrainInput(), (std::vector<EventRec>{{WM_KEYDOWN, 65, 1}, {WM_CHAR, 'a', 1}}));
    EXPECT_EQ(headless::PendingSteps(), 0);

    gNineLooks = 0;
    // With this variable set, the steps are logged to standard error as they run. It is removed
    // again below so that later tests do not log.
    setenv("KORVAN_CLICK_LOG", "1", 1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(headless::LoadScriptText("repeat\nkey 66 b\nuntil-button 9\nquit\n", nullptr));
    const std::vector<EventRec> events = DrainInput();
    const std::string log = testing::internal::GetCapturedStderr();
    unsetenv("KORVAN_CLICK_LOG");
    const EventRec b[2] = {{WM_KEYDOWN, 66, 1}, {WM_CHAR, 'b', 1}};
    // The steps run before the button is looked for, so a look that succeeds on the third try
    // means three full rounds. The quit follows once, after the last.
    const std::vector<EventRec> expected = {b[0], b[1], b[0], b[1], b[0], b[1], {WM_CLOSE, 0, 0}};
    EXPECT_EQ(events, expected);
    size_t rounds = 0;
    // The log gives the character as its code, and 98 is 'b'.
    for (size_t at = log.find("headless: key 66 98"); at != std::string::npos;
         at = log.find("headless: key 66 98", at + 1))
        ++rounds;
    EXPECT_EQ(rounds, 3u) << log;
    EXPECT_NE(log.find("headless: quit"), std::string::npos) << log;
}

// A repeat whose button never shows fails like a wait, naming its line.
TEST_F(ScriptTest, ARepeatWhoseButtonNeverShowsFails) {
    headless::SetButtonLocator(NineLaterLocator);
    ASSERT_TRUE(headless::LoadScriptText("repeat\nkey 66 b\nuntil-button 4\n", nullptr));
    testing::internal::CaptureStderr();
    // Each round gives new messages, which set the idle count in DrainInput back to 0. The
    // exception at the cap is what ends the loop.
    EXPECT_THROW(DrainInput(), headless::ExitCalled);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("script line 3 (until-button 4)"), std::string::npos) << message;
    EXPECT_EQ(headless::PendingSteps(), 0);
}

TEST_F(ScriptTest, WaitPresentsCountsFramesFromWhenItStarts) {
    const uint8_t pixels[4] = {1, 2, 3, 4};
    // 256 colours of three bytes each.
    const std::vector<uint8_t> palette(768, 0);
    backend::Present(pixels, 2, 2, 2, palette.data()); // before the wait: not counted
    headless::WaitPresents(2);
    headless::Quit();
    backend::InputEvent e;
    EXPECT_FALSE(backend::PollInput(&e));
    backend::Present(pixels, 2, 2, 2, palette.data());
    // One frame has been shown since the wait began and it asks for two, so the quit behind it is
    // still held back.
    EXPECT_FALSE(backend::PollInput(&e));
    backend::Present(pixels, 2, 2, 2, palette.data());
    // The second frame meets the wait, and the same poll goes on to the next step.
    ASSERT_TRUE(backend::PollInput(&e));
    EXPECT_EQ(e.message, WM_CLOSE);
}

TEST_F(ScriptTest, ShotWritesTheLastFrame) {
    const uint8_t pixels[6] = {0, 1, 2, 3, 4, 5};
    const std::vector<uint8_t> palette(768, 7);
    backend::Present(pixels, 3, 2, 3, palette.data());
    TempFolder folder("script-shot");
    const std::string path = folder.root + "/shot.png";
    ASSERT_TRUE(headless::LoadScriptText("shot " + path, nullptr));
    // The step gives no messages; the picture is written while the input is polled.
    DrainInput();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(headless::PendingSteps(), 0);
}

// A screen a test drives that goes on waiting for input after the test's last step would poll
// for ever: past the cap it fails like a wait. With no steps given at all (a battle of two
// computer sides) polling is never counted.
TEST_F(ScriptTest, PollingOnPastTheCapAfterTheLastStepFails) {
    headless::SetPumpCap(3);
    backend::InputEvent e;
    // Ten polls go well past the cap of 3 without a failure, because no step has been given yet.
    for (int poll = 0; poll < 10; ++poll) EXPECT_FALSE(backend::PollInput(&e)) << poll;
    headless::Key('A', 'a');
    DrainInput();
    // DrainInput used one poll after the step's end, so these are the second and third. The fourth
    // one fails.
    for (int poll = 2; poll <= 3; ++poll) EXPECT_FALSE(backend::PollInput(&e)) << poll;
    testing::internal::CaptureStderr();
    try {
        backend::PollInput(&e);
        ADD_FAILURE() << "polling after the last step did not fail";
    } catch (const headless::ExitCalled& exit) {
        EXPECT_EQ(exit.code, 97);
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("steps ran out at step 1"),
              std::string::npos);
    // A new step starts the count again.
    headless::Key('B', 'b');
    // Had the count gone on from before, these polls would throw.
    DrainInput();
    for (int poll = 2; poll <= 3; ++poll) EXPECT_FALSE(backend::PollInput(&e)) << poll;
}

// KORVAN_SCRIPT as Init reads it: a good file queues its steps and the run fails once it polls
// on long after them without a quit; a bad file ends the run at once naming the line.
TEST_F(ScriptTest, EnvironmentScriptRunsAndMustEndTheProgram) {
    TempFolder folder("env-script");
    const std::string path = folder.root + "/script.txt";
    // The temporary stream closes at the end of the statement, so the script is on disk before it
    // is loaded.
    std::ofstream(path) << "key 65 a\n";
    setenv("KORVAN_SCRIPT", path.c_str(), 1);
    backend::detail::HeadlessLoadScriptFromEnvironment();
    EXPECT_EQ(headless::PendingSteps(), 1);
    headless::SetPumpCap(3);
    DrainInput();
    backend::InputEvent e;
    for (int poll = 2; poll <= 3; ++poll) EXPECT_FALSE(backend::PollInput(&e)) << poll;
    testing::internal::CaptureStderr();
    EXPECT_THROW(backend::PollInput(&e), headless::ExitCalled);
    // The text differs from the one for steps queued by a test: a script from the environment has
    // to end the program itself.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("without quit"), std::string::npos);

    // Replaces the contents of the same file, to which the variable still points. The first line
    // is valid but must not be queued, since the second is refused.
    std::ofstream(path) << "quit\nclick 1\n";
    testing::internal::CaptureStderr();
    try {
        backend::detail::HeadlessLoadScriptFromEnvironment();
        ADD_FAILURE() << "a bad script was accepted";
    } catch (const headless::ExitCalled& exit) {
        EXPECT_EQ(exit.code, 97);
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("script line 2"), std::string::npos);
    EXPECT_EQ(headless::PendingSteps(), 0);
    // The environment belongs to the whole process, so the script would otherwise still be set for
    // later tests.
    unsetenv("KORVAN_SCRIPT");
}

} // namespace
