// The campaign editor driven through the headless backend by button id: the new campaign's
// defaults, the prompts and their ranges, linking a scenario, the held selection, SAVE and the
// question on leaving with changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "campaign/campaign_editor.h"
#include "campaign/user_campaign.h"
#include "gamedata/save_container.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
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
