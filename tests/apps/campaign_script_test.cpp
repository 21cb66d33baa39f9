// The README's generated-campaign example scripts run by the real program, three processes in one
// game folder: the set-up and core purchase saved at the first deployment, battles 1 and 2 saved
// on the end-of-battle save list, and battles 3 to 5 to the final screen. With one KORVAN_SEED a
// process the last one's end save is the same every run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "campaign/campaign_battle.h"
#include "campaign/user_campaign.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "platform/paths/paths.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A private game folder with small forces, the smallest map and the kit's texts the campaign
// shows (the folder starts with empty writable folders).
void PrepareFolder(const PrivateGameFolder& game) {
    std::ofstream(game.root + "/game data/game preferences.ini")
        << "[PREFERENCES]\nPREF_POINT0=800\nPREF_POINT1=800\nPREF_MAP_WIDTH=20\n"
           "PREF_MAP_HEIGHT=20\n";
    for (const fs::directory_entry& e : fs::directory_iterator(SharedGameFolder() + "/scenarios")) {
        const std::string to = game.root + "/scenarios/" + e.path().filename().string();
        if (e.path().extension() == ".txt" && !fs::exists(to)) fs::copy_file(e.path(), to);
    }
}

// Runs one part (a script of scripts/examples, or of tests/apps/scripts when named so); returns
// the exit code and the output in *output.
int RunPart(const PrivateGameFolder& game, const std::string& part, int seed, std::string* output) {
    const std::string binary = std::string(KORVAN_BINARY_DIR) + "/apps/korvan";
    const std::string script =
        std::string(KORVAN_SOURCE_DIR) +
        (part.rfind("user-", 0) == 0 ? "/tests/apps/scripts/" : "/scripts/examples/") + part;
    const std::string command = "cd '" + game.root +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "-u KORVAN_START_DIR KORVAN_BACKEND=headless KORVAN_SCRIPT='" +
                                script + "' KORVAN_SEED=" + std::to_string(seed) +
                                " KORVAN_END_SAVE=9 ASAN_OPTIONS=detect_leaks=0 timeout 500 '" +
                                binary + "' > output.txt 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(game.root + "/output.txt");
    output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CampaignPartRec {
    const char* script;
    int seed;
};
// One seed a part (renewed when a rule changes a battle's draws on purpose): with these the second
// part's battles 1 and 2 leave the campaign going on to battle 3's rebuild, and the third part
// plays battles 3 to 5 to the final screen.
constexpr CampaignPartRec kParts[] = {
    {"campaign-1-setup.txt", 11},
    {"campaign-2-battles.txt", 18},
    {"campaign-3-finish.txt", 1},
};

// Loads a saved-game slot of the folder through every check of a saved game.
bool LoadSlot(const PrivateGameFolder& game, int slot) {
    ResetGameTables();
    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(game.root);
    const bool loaded = LoadSavedGame(slot, 0);
    paths::SetGameRoot(oldRoot);
    return loaded;
}

} // namespace

TEST(CampaignScripts, FiveBattlesInThreeProcessesAndTheLastOneTwiceSavesOneGame) {
    if (!fs::is_directory(std::string(KORVAN_BINARY_DIR) + "/game"))
        GTEST_SKIP() << "the build wrote no game folder";
    PrivateGameFolder game("campaign-scripts");
    PrepareFolder(game);
    std::string output;
    ASSERT_EQ(RunPart(game, kParts[0].script, kParts[0].seed, &output), 0) << output;
    ASSERT_TRUE(LoadSlot(game, 1)) << gSaveFault;
    EXPECT_EQ(gCampNum, CAMPAIGN_GENERATED);
    EXPECT_EQ(+gScenario.battlePhase, CAMPAIGN_PHASE_DEPLOY_PLAYER) << "saved at the deployment";
    EXPECT_EQ(+gScenario.campaignBattles, 5);
    EXPECT_EQ(+gScenario.battlesFought, 0);

    ASSERT_EQ(RunPart(game, kParts[1].script, kParts[1].seed, &output), 0) << output;
    ASSERT_TRUE(LoadSlot(game, 2)) << gSaveFault;
    EXPECT_EQ(+gScenario.battlePhase, CAMPAIGN_PHASE_OVER) << "saved after the battle's result";
    EXPECT_EQ(+gScenario.battlesFought, 1) << "battle 2 is counted when the campaign goes on";
    EXPECT_EQ(gEmail.controlMode, CONTROL_BOTH_COMPUTER) << "player 1 went to the computer";

    // The third part twice from the same save: one seed, one end save.
    const fs::path slot2 = game.root + "/saved games/qvsv002.dat";
    const std::vector<char> saved = FileBytes(slot2.string());
    std::vector<char> ends[2];
    for (std::vector<char>& end : ends) {
        std::ofstream(slot2, std::ios::binary).write(saved.data(), saved.size());
        ASSERT_EQ(RunPart(game, kParts[2].script, kParts[2].seed, &output), 0) << output;
        end = FileBytes(game.root + "/saved games/qvsv009.dat");
        ASSERT_FALSE(end.empty()) << "KORVAN_END_SAVE writes its slot when the campaign ends";
    }
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_TRUE(fs::exists(game.root + "/campaign-final.png"));

    ASSERT_TRUE(LoadSlot(game, 9)) << gSaveFault;
    EXPECT_EQ(+gScenario.year, CAMPAIGN_FINISHED_YEAR);
    EXPECT_EQ(+gScenario.battlesFought, 5);
    int counted = 0;
    for (int r = 0; r < 5; ++r) counted += gScenario.resultCount[r][0];
    EXPECT_EQ(counted, 5) << "every battle's result is counted once";
    ResetGameTables();
}

TEST(CampaignScripts,
     AUserCampaignMadeInTheEditorIsSavedAtItsFirstDeploymentAndPlayedToItsVerdict) {
    if (!fs::is_directory(std::string(KORVAN_BINARY_DIR) + "/game"))
        GTEST_SKIP() << "the build wrote no game folder";
    PrivateGameFolder game("user-campaign-scripts");
    PrepareFolder(game);
    // The editor links the kit's scenarios 0 and 2.
    for (const char* name : {"qvscn000.dat", "qvscn000.cmt", "qvscn002.dat", "qvscn002.cmt"})
        fs::copy_file(SharedGameFolder() + "/scenarios/" + name, game.root + "/scenarios/" + name,
                      fs::copy_options::overwrite_existing);
    std::string output;
    ASSERT_EQ(RunPart(game, "user-campaign-1-edit.txt", 31, &output), 0) << output;
    for (const char* name : {"ucamp001.dat", "c001s000.dat", "c001s001.dat"})
        EXPECT_TRUE(fs::exists(game.root + "/campaigns/" + name)) << name;
    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(game.root);
    ASSERT_TRUE(ReadUserCampaign(1)) << gUserCampaignFault;
    paths::SetGameRoot(oldRoot);
    EXPECT_STREQ(gUserCampaign.name, "Test Drive");
    EXPECT_STREQ(gUserCampaign.nodeName[0], "Kit: Hill 112, Aug 1985");
    EXPECT_STREQ(gUserCampaign.nodeName[1], "Kit: Winter line, Jan 1986");
    for (int k = 0; k < USER_CAMPAIGN_RESULTS; ++k) {
        EXPECT_EQ(+gUserCampaign.link[0][k], 1) << "node 0's links through the held selection";
        EXPECT_EQ(+gUserCampaign.link[1][k], USER_CAMPAIGN_END);
    }
    EXPECT_EQ(+gUserCampaign.scoreLevel[3], 6);
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    ASSERT_TRUE(LoadSlot(game, 1)) << gSaveFault;
    EXPECT_EQ(gCampNum, CAMPAIGN_USER);
    EXPECT_EQ(+gScenario.userCampaign, 1);
    EXPECT_EQ(+gScenario.battlePhase, CAMPAIGN_PHASE_DEPLOY_PLAYER);

    ASSERT_EQ(RunPart(game, "user-campaign-2-play.txt", 32, &output), 0) << output;
    EXPECT_TRUE(fs::exists(game.root + "/user-final.png"));
    ASSERT_TRUE(LoadSlot(game, 9)) << gSaveFault;
    EXPECT_EQ(+gScenario.battlesFought, 2);
    int counted = 0;
    for (int r = 0; r < 5; ++r) counted += gScenario.resultCount[r][0];
    EXPECT_EQ(counted, 2);
    ResetGameTables();
}
