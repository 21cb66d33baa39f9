// The PBEM security menu, the password prompt, the tournament's initial password and the security
// report on the headless display, in a private copy of the kit's folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "battle/battle_driver.h"
#include "battle/security_menu.h"
#include "gamedata/game_state.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/pbem_seal.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "screens/orders_screen.h"
#include "tests/gamedata/list_screens_fixture.h"

namespace {

class SecurityMenuTest : public ListScreenTest {
protected:
    void SetUp() override {
        ListScreenTest::SetUp();
        if (HasFatalFailure()) return;
        gControlMode = CONTROL_BOTH_HUMAN;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gScenario.initialPasswordMark = 0;
        gPBEMMode = 0;
        gBattleQuit = 0;
        headless::SetPumpCap(4000);
        gWaitsEnabled = 0; // the messages' pauses would take the keys typed after them
        std::memset(&gEmail, 0, sizeof gEmail);
    }
    void TearDown() override {
        std::memset(&gEmail, 0, sizeof gEmail);
        ForgetPbemPasswords();
        gBattleQuit = 0;
        ListScreenTest::TearDown();
    }
    // A button pressed once its screen is up: a click while the screen is being drawn (or while
    // a message waits) is not the menu's.
    static void Press(int id) {
        headless::WaitForButton(id);
        headless::WaitPresents(2);
        headless::ClickButton(id);
    }
    // Password, the typed text and Enter.
    static void TypePassword(const char* text) {
        Press(SECURITY_PASSWORD);
        headless::Type(text);
        headless::Key(VK_RETURN, '\r');
    }
    // Typed at the prompt, which takes keys from its first pass on.
    static void TypeAnswer(const char* text) {
        headless::Type(text);
        headless::Key(VK_RETURN, '\r');
    }
    bool DrewEnding(const std::string& end) const {
        for (const DrawnTextRec& t : gDrawnTexts)
            if (t.text.size() >= end.size() &&
                t.text.compare(t.text.size() - end.size(), end.size(), end) == 0)
                return true;
        return false;
    }
    static bool Holds(const char* text) {
        const std::string bytes(reinterpret_cast<const char*>(&gEmail), sizeof gEmail);
        return bytes.find(text) != std::string::npos;
    }
};

// The e-mail record holds only the marker; the seal holds a salted hash, so two stores of one
// password differ and both pass. The length shows only as typed in this run.
TEST_F(SecurityMenuTest, APasswordIsKeptAsASaltedHashAndMatchesInAnyCase) {
    ASSERT_TRUE(StorePlayerPassword(0, "Secret"));
    EXPECT_TRUE(SideHasPassword(0));
    EXPECT_STREQ(gEmail.password[0], "*");
    for (int i = 1; i < 10; ++i) EXPECT_EQ(gEmail.password[0][i], 0) << "no length, no digest";
    EXPECT_EQ(PlayerPasswordLength(0), 6);
    EXPECT_FALSE(Holds("Secret"));
    EXPECT_FALSE(Holds("secret"));
    const std::string seal(reinterpret_cast<const char*>(&gPbemSeal), sizeof gPbemSeal);
    EXPECT_EQ(seal.find("ecret"), std::string::npos);
    EXPECT_TRUE(PlayerPasswordMatches(0, "SECRET"));
    EXPECT_TRUE(PlayerPasswordMatches(0, "secret"));
    EXPECT_FALSE(PlayerPasswordMatches(0, "secre"));
    EXPECT_FALSE(PlayerPasswordMatches(0, "secrets"));
    EXPECT_FALSE(PlayerPasswordMatches(1, "secret")) << "side 1 has none";
    EXPECT_FALSE(PlayerPasswordMatches(0, ""));
    ASSERT_TRUE(StorePlayerPassword(1, "sECRET"));
    EXPECT_STRNE(gPbemSeal.hash[0], gPbemSeal.hash[1]) << "salted: equal passwords differ";
    EXPECT_TRUE(PlayerPasswordMatches(0, "Secret"));
    EXPECT_TRUE(PlayerPasswordMatches(1, "Secret"));
    // A game loaded from a file: its passwords were not typed in this run yet.
    const PbemSealRec loaded = gPbemSeal;
    ApplyPbemSeal(loaded);
    EXPECT_EQ(PlayerPasswordLength(1), 0);
    EXPECT_TRUE(PlayerPasswordMatches(1, "secret"));
    EXPECT_EQ(PlayerPasswordLength(1), 6) << "proved: its length shows";
    ASSERT_TRUE(StorePlayerPassword(0, ""));
    EXPECT_FALSE(SideHasPassword(0));
    EXPECT_EQ(gPbemSeal.hash[0][0], 0);
    EXPECT_EQ(PlayerPasswordLength(0), 0);
}

TEST_F(SecurityMenuTest, AComputerSideLosesItsPasswordAndSeesNothing) {
    gControlMode = CONTROL_P2_COMPUTER;
    StorePlayerPassword(0, "old");
    gEmail.passwordSet[0] = 1;
    RunSecurityMenu(0);
    EXPECT_FALSE(SideHasPassword(0));
    EXPECT_EQ(gEmail.passwordSet[0], 0);
    EXPECT_FALSE(Drew("SECURITY MENU"));
}

TEST_F(SecurityMenuTest, SideZeroSetsAPasswordOfAtMostNineCharactersAndTheMode) {
    TypePassword("abcdefghijk"); // the tenth character on is refused
    headless::WaitForButton(SECURITY_MODE);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("security_menu.png").c_str());
    for (int press = 0; press < 3; ++press) Press(SECURITY_MODE);
    Press(SECURITY_CONTINUE);
    RunSecurityMenu(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("SECURITY MENU"));
    EXPECT_TRUE(Drew("PASSWORD: *********"));
    EXPECT_EQ(gEmail.passwordSet[0], 1);
    EXPECT_TRUE(PlayerPasswordMatches(0, "ABCDEFGHI"));
    EXPECT_EQ(gPBEMMode, 333) << "three presses from full";
    EXPECT_TRUE(Drew("Basic Security\n"));
    EXPECT_TRUE(Drew("Full Security\n"));
}

TEST_F(SecurityMenuTest, PlayerTwoNeedsAPasswordOncePlayerOneHasOne) {
    StorePlayerPassword(0, "one");
    Press(SECURITY_CONTINUE); // refused
    TypePassword("two");
    Press(SECURITY_CONTINUE);
    RunSecurityMenu(1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew(" A Password is Required! "));
    EXPECT_TRUE(PlayerPasswordMatches(1, "TWO"));
    EXPECT_TRUE(PlayerPasswordMatches(0, "one")) << "side 1's menu leaves side 0's password";
    EXPECT_TRUE(Drew("Full  PBEM Security"));
}

TEST_F(SecurityMenuTest, ThePromptComparesWithoutCaseAndSaysWhenWrong) {
    StorePlayerPassword(1, "Tiger");
    TypeAnswer("lion");
    TypeAnswer("TIGER");
    EXPECT_FALSE(CheckPlayerPassword(1));
    EXPECT_TRUE(DrewEnding(" player wrong password"));
    EXPECT_TRUE(DrewEnding(" player enter your password"));
    EXPECT_TRUE(CheckPlayerPassword(1));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(DrewStarting("*")) << "the typed text shows masked";
    EXPECT_FALSE(Drew("lion"));
}

TEST_F(SecurityMenuTest, TheTournamentsInitialPasswordIsSetThenProvedByPlayerTwo) {
    // Mode 0: Continue is refused without a password; Password once, then Continue.
    Press(SECURITY_CONTINUE);
    TypePassword("Start");
    Press(SECURITY_CONTINUE);
    EXPECT_TRUE(SetPlayer2InitialPassword(0));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("SETTING P2 INITIAL PASSWORD"));
    EXPECT_EQ(static_cast<int>(gScenario.initialPasswordMark), INITIAL_PASSWORD_MARK);
    EXPECT_EQ(static_cast<int>(gScenario.initialPasswordMarkB), INITIAL_PASSWORD_MARK);
    EXPECT_TRUE(PlayerPasswordMatches(1, "start"));

    // Side 1's security menu in the marked game first asks for it until it is right, then lets
    // player 2 set his own; side 0's menu does not ask.
    gControlMode = CONTROL_BOTH_HUMAN;
    TypeAnswer("wrong");
    TypeAnswer("START");
    TypePassword("mine");
    Press(SECURITY_CONTINUE);
    RunSecurityMenu(1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("PLAYER 2 INITIAL PASSWORD"));
    EXPECT_NE(static_cast<int>(gScenario.initialPasswordMark), INITIAL_PASSWORD_MARK);
    EXPECT_TRUE(PlayerPasswordMatches(1, "mine"));
}

TEST_F(SecurityMenuTest, EscOnTheInitialPasswordAsksAndAbortsTheSave) {
    headless::WaitForButton(SECURITY_PASSWORD);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(1);
    headless::Key('N', 'n');
    headless::WaitForButton(SECURITY_PASSWORD);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    EXPECT_FALSE(SetPlayer2InitialPassword(0));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gBattleQuit, 1);
    EXPECT_TRUE(Drew("Abort setting password ? [Y/N]"));
}

TEST_F(SecurityMenuTest, TheReportShowsTheCountersOnlyInAnEmailGame) {
    RunPbemSecurityReport(1);
    EXPECT_TRUE(gDrawnTexts.empty()) << "no password: nothing";
    StorePlayerPassword(0, "p");
    gPbemLoads[0] = 3;
    gPbemCounters[0] = 1;
    gPbemCounters[2] = 2;
    headless::WaitPresents(1);
    headless::Key('A', 'a');
    RunPbemSecurityReport(1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(DrewStarting("Player 1 (")) << gDrawnTexts.size();
    EXPECT_TRUE(Drew("Press any key to continue game..."));
    bool counters = false;
    for (const DrawnTextRec& t : gDrawnTexts)
        counters |= t.text.find("Loads: 003, Quits: 001 Fails: 002") != std::string::npos;
    EXPECT_TRUE(counters);
    gDrawnTexts.clear();
    gPBEMMode = 333;
    gWaitsEnabled = 0;
    RunPbemSecurityReport(0);
    EXPECT_TRUE(Drew("Basic PBEM Security Mode"));
    std::memset(gPbemCounters, 0, 4 * sizeof gPbemCounters[0]);
    gPbemLoads[0] = 0;
}

// Esc on the security menu asks; N stays, Y leaves with the game quit (the callers save nothing).
TEST_F(SecurityMenuTest, EscOnTheSecurityMenuAsksAndYQuitsToTheMenu) {
    headless::WaitForButton(SECURITY_PASSWORD);
    headless::WaitPresents(2);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(1);
    headless::Key('N', 'n');
    TypePassword("kept");
    headless::WaitForButton(SECURITY_PASSWORD);
    headless::WaitPresents(2);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunSecurityMenu(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("Abort setting password ? [Y/N]"));
    EXPECT_EQ(gBattleQuit, 1);
}

// Player 2's initial password of a marked tournament game has a way out too: Esc at the prompt.
TEST_F(SecurityMenuTest, EscOnPlayerTwosInitialPasswordAsksAndYQuits) {
    StorePlayerPassword(1, "start");
    gScenario.initialPasswordMark = INITIAL_PASSWORD_MARK;
    TypeAnswer("wrong");
    headless::WaitPresents(2);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(1);
    headless::Key('N', 'n');
    headless::WaitPresents(2);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunSecurityMenu(1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("PLAYER 2 INITIAL PASSWORD"));
    EXPECT_TRUE(Drew("Abort setting password ? [Y/N]"));
    EXPECT_TRUE(DrewEnding(" player wrong password"));
    EXPECT_EQ(gBattleQuit, 1);
    EXPECT_FALSE(Drew("SECURITY MENU")) << "the menu is not shown after an abort";
}

} // namespace
