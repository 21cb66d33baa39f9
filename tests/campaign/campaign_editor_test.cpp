// The campaign editor driven through the headless backend by button id: the new campaign's
// defaults, the prompts and their ranges, linking a scenario, the held selection, SAVE and the
// question on leaving with changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "campaign/campaign_editor.h"
#include "campaign/user_campaign.h"
#include "gamedata/save_container.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"

namespace {

class CampaignEditorTest : public MenuScreenTest {};

} // namespace

TEST_F(CampaignEditorTest, ExitLeavesAtOnceWithNothingChanged) {
    headless::WaitPresents(3);
    headless::ClickButton(MENU_ESCAPE);
    RunCampaignEditor(7);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_STREQ(gUserCampaign.name, "A Campaign With No Name");
}

TEST_F(CampaignEditorTest, SaveThenExitLeaves) {
    headless::WaitPresents(3);
    headless::ClickButton(3);
    headless::WaitPresents(3);
    headless::Type("Test Drive");
    headless::Key(VK_RETURN, 13);
    headless::WaitPresents(5);
    headless::ClickButton(10);
    headless::WaitPresents(300); // the box "Campaign saved in slot 1" stays a second
    headless::ClickButton(MENU_ESCAPE);
    RunCampaignEditor(1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_STREQ(gUserCampaign.name, "Test Drive");
}

namespace {

// Types value at the prompt of button id, then Enter (or Esc when value is null).
void Prompt(int id, const char* value) {
    headless::ClickButton(id);
    headless::WaitPresents(3);
    if (value) {
        headless::Type(value);
        headless::Key(VK_RETURN, 13);
    } else {
        headless::Key(VK_ESCAPE, 27);
    }
    headless::WaitPresents(5);
}

// Leaves the editor without saving: EXIT, then "y" to the question.
void LeaveUnsaved() {
    headless::ClickButton(MENU_ESCAPE);
    headless::WaitPresents(3);
    headless::Key('Y', 'y');
}

} // namespace

TEST_F(CampaignEditorTest, ANewCampaignsDefaultsAndTheNumbersTypedAreHeldToTheirRanges) {
    headless::WaitPresents(3);
    Prompt(1100, "70000"); // node 0's buy points
    Prompt(1101, "-500");
    Prompt(1200, "-2147483648");
    Prompt(1300, "99"); // air strikes
    Prompt(1301, "-5");
    Prompt(60, "-1"); // a score level
    Prompt(64, "12000");
    Prompt(300, "1500"); // node 0's decisive loss link
    Prompt(401, "-1");
    Prompt(802, nullptr); // Esc at a prompt: 0
    Prompt(1102, nullptr);
    LeaveUnsaved();
    RunCampaignEditor(1234); // held to 1000
    EXPECT_EQ(headless::PendingSteps(), 0);
    const UserCampaignRec& c = gUserCampaign;
    EXPECT_STREQ(c.name, "A Campaign With No Name");
    EXPECT_EQ(+c.buyPoints[0], 65000);
    EXPECT_EQ(+c.buyPoints[1], -500);
    EXPECT_EQ(+c.supportPoints[0], -65000) << "held so that its negation is safe";
    EXPECT_EQ(+c.airStrikes[0], 50);
    EXPECT_EQ(+c.airStrikes[1], -1);
    EXPECT_EQ(+c.scoreLevel[0], 9000);
    EXPECT_EQ(+c.bprDivisor, 9999);
    EXPECT_EQ(+c.link[0][0], 1000);
    EXPECT_EQ(+c.link[1][1], 1000);
    EXPECT_EQ(+c.link[2][3], 0);
    EXPECT_EQ(+c.buyPoints[2], 0);
    EXPECT_EQ(+gScenario.userCampaign, 1000);
    EXPECT_FALSE(std::filesystem::exists(File("campaigns/ucamp1000.dat"))) << "nothing saved";
}

TEST_F(CampaignEditorTest, LeavingWithChangesAsksAndOnlyYLeaves) {
    headless::WaitPresents(3);
    Prompt(3, "Changed");
    headless::ClickButton(MENU_ESCAPE);
    headless::WaitPresents(3);
    headless::Key('N', 'n'); // stays
    headless::WaitPresents(5);
    headless::Key(VK_ESCAPE, 27); // Esc asks too
    headless::WaitPresents(3);
    headless::Key('Y', 'Y');
    RunCampaignEditor(2);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_STREQ(gUserCampaign.name, "Changed");
    EXPECT_FALSE(std::filesystem::exists(File("campaigns/ucamp002.dat")));
}

TEST_F(CampaignEditorTest, TheNodeAndListPagesStopAtTheirLastPage) {
    // The highest first node row and the highest first list slot shown.
    static int firstNode, firstSlot;
    firstNode = firstSlot = -1;
    gPresentHook = [](int) {
        if (!gActiveMenus) return;
        if (const ButtonRec* b = FindButton(gActiveMenus, 1000))
            firstNode = std::max(firstNode, std::atoi(b->caption));
    };
    SetTextDrawHook([](VfxPane, int x, int, const uint8_t*, const char* text) {
        if (x >= 95 && x < 125 && std::strlen(text) == 3) firstSlot = std::max(firstSlot, std::atoi(text) - 24);
    });
    headless::WaitPresents(3);
    for (int i = 0; i < 41; ++i) {
        headless::ClickButton(51);
        headless::WaitPresents(3);
    }
    headless::Shot(TestShotPath("campaign-editor-last-page.png").c_str());
    headless::ClickButton(200); // node 974 has no scenario: the list opens
    headless::WaitPresents(3);
    for (int i = 0; i < 39; ++i) { // NEXT goes at the list's last page
        headless::ClickButton(601);
        headless::WaitPresents(3);
    }
    headless::ClickButton(49);
    headless::WaitPresents(3);
    headless::ClickButton(MENU_ESCAPE);
    RunCampaignEditor(3);
    gPresentHook = nullptr;
    SetTextDrawHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(firstNode, 974);
    EXPECT_EQ(firstSlot, 975);
}

TEST_F(CampaignEditorTest, AHeldSelectionSetsEveryLinkClickedAndClearOrReplaceAsks) {
    headless::WaitPresents(3);
    headless::ClickButton(1007); // node 7 held
    headless::WaitPresents(3);
    for (int id : {300, 301, 302}) { // the decisive-loss link of nodes 0, 1, 2
        headless::ClickButton(id);
        headless::WaitPresents(3);
    }
    headless::ClickButton(50); // "1000 -> End Campaign" held
    headless::WaitPresents(3);
    headless::ClickButton(903);
    headless::WaitPresents(3);
    // Node 0 to scenario slot 0: its name and settings come over, the battle file is written.
    headless::ClickButton(200);
    headless::WaitPresents(3);
    headless::ClickButton(500);
    headless::WaitPresents(300); // the box "Scenario saved as : C004s000.dat"
    headless::Shot(TestShotPath("campaign-editor-linked.png").c_str());
    // Linked already: C/R asks; a click or another key changes nothing, "c" clears.
    headless::ClickButton(200);
    headless::WaitPresents(3);
    headless::Key('X', 'x');
    headless::WaitPresents(3);
    headless::ClickButton(10); // SAVE
    headless::WaitPresents(300);
    headless::ClickButton(MENU_ESCAPE); // nothing changed since: no question
    const std::filesystem::path battle = File("campaigns/c004s000.dat");
    // The kit's scenario 0 in the test's folder.
    std::filesystem::create_directories(File("scenarios"));
    for (const char* name : {"qvscn000.dat", "qvscn000.cmt"})
        std::filesystem::copy_file(SharedGameFolder() + "/scenarios/" + name,
                                   File(std::string("scenarios/") + name),
                                   std::filesystem::copy_options::overwrite_existing);
    RunCampaignEditor(4);
    EXPECT_EQ(headless::PendingSteps(), 0);
    const UserCampaignRec& c = gUserCampaign;
    for (int node : {0, 1, 2}) EXPECT_EQ(+c.link[node][0], 7) << node;
    EXPECT_EQ(+c.link[3][4], 1000);
    EXPECT_STREQ(c.nodeName[0], "Kit: Hill 112, Aug 1985");
    EXPECT_EQ(c.nodeUsed[0], 1);
    EXPECT_EQ(+c.enemyNation[0], 12);
    EXPECT_EQ(+c.mission[0][0], MISSION_ASSAULT);
    EXPECT_TRUE(std::filesystem::exists(battle));

    // "C" clears the node's name, use and links; its battle file stays.
    headless::WaitPresents(3);
    headless::ClickButton(200);
    headless::WaitPresents(3);
    headless::Key('C', 'C');
    headless::WaitPresents(3);
    headless::ClickButton(MENU_ESCAPE);
    headless::WaitPresents(3);
    headless::Key('Y', 'y');
    RunCampaignEditor(4);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(c.nodeUsed[0], 0);
    EXPECT_EQ(c.nodeName[0][0], 0);
    EXPECT_EQ(+c.link[0][0], 0);
    EXPECT_TRUE(std::filesystem::exists(battle));
}
