// Two players, two private game folders, the real korvan headless: a quick battle played by
// e-mail, one run per half-turn, the PBEM file and its title copied from one folder to the other
// after each run, until a load shows the BATTLE REPORT. Along the way each security case runs on
// a copy before the good file goes on; and a tournament scenario is handed from player 1 to
// player 2. No file korvan writes holds a password, and each ledger changes only in its slot's
// counters and its filler.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "battle/security_menu.h"
#include "gamedata/game_state.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/pbem_scramble.h"
#include "gamedata/pbem_seal.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "shell/recorder.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int SLOT = 5;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// What a PBEM file holds, read in this process as the game reads it.
struct GameStateRec {
    bool loaded = false;
    int phase = 0, turn = 0, turnLimit = 0;
    int32_t loads[2] = {}, quits[2] = {}, fails[2] = {};
    int units[2] = {};
    std::string fault;
};

// One player's folder: a private copy of the kit's, small forces in its preferences, the result
// texts the battle's end shows.
struct PlayerFolder {
    explicit PlayerFolder(const char* tag) : game(tag) {
        std::ofstream(game.root + "/game data/game preferences.ini")
            << "[PREFERENCES]\nPREF_POINT0=600\nPREF_POINT1=600\nPREF_MUSIC=0\n";
        for (const char* text : {"scendd", "scenmd", "scendrw", "scenmv", "scendv"}) {
            const std::string name = std::string("/scenarios/") + text + ".txt";
            std::error_code error;
            fs::copy_file(SharedGameFolder() + name, game.root + name,
                          fs::copy_options::overwrite_existing, error);
        }
    }
    std::string Path(const std::string& rel) const { return game.root + "/" + rel; }
    std::string Dat(int slot = SLOT) const {
        char name[40];
        std::snprintf(name, sizeof name, "pbem games/qveml%.3d.dat", slot);
        return Path(name);
    }
    PrivateGameFolder game;
};

class PbemExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(std::string(KORVAN_BINARY_DIR) + "/game"))
            GTEST_SKIP() << "the build wrote no game folder";
        // The files are read here too, recorder channels and all.
        ReleaseGameHeap();
        ASSERT_TRUE(InitGameHeap(40'000'000));
        gRecorderEnabled = 1;
        shots = std::string(KORVAN_BINARY_DIR) + "/test-shots";
        fs::create_directories(shots);
    }
    void TearDown() override {
        ResetGameTables();
        ForgetPbemPasswords();
        for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
            gRecChannelBuffer[ch] = static_cast<uint8_t*>(GameHeapFree(gRecChannelBuffer[ch]));
            gRecChannel[ch] = {};
        }
        AttachRecorderBlocks();
        ReleaseGameHeap();
    }

    // Runs korvan in the folder with the script, $HOME above the folders so that they record as
    // "~/..."; the exit code, its output in `output`. Shots go to the build's test-shots folder.
    int Run(const std::string& folder, const std::string& script) {
        ++runs;
        std::ofstream(folder + "/script.txt") << "poll-cap 2000000\n" << script;
        const std::string binary = std::string(KORVAN_BINARY_DIR) + "/apps/korvan";
        const std::string command =
            "cd '" + folder + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME='" +
            std::string(KORVAN_BINARY_DIR) + "' KORVAN_START_DIR='" + shots +
            "' KORVAN_BACKEND=headless KORVAN_SCRIPT=script.txt KORVAN_SEED=31 "
            "ASAN_OPTIONS=detect_leaks=0 timeout 120 '" +
            binary + "' > output.txt 2>&1";
        const int status = std::system(command.c_str());
        output = ReadBytes(folder + "/output.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Run(const PlayerFolder& f, const std::string& script) { return Run(f.game.root, script); }

    // The file and its title go to the other player's folder.
    static void Send(const PlayerFolder& from, const PlayerFolder& to, int slot = SLOT) {
        fs::create_directories(to.Path("pbem games"));
        for (const char* ext : {".dat", ".cmt"}) {
            std::string name = from.Dat(slot);
            name.replace(name.size() - 4, 4, ext);
            std::string target = to.Dat(slot);
            target.replace(target.size() - 4, 4, ext);
            WriteBytes(target, ReadBytes(name));
        }
    }

    // The game of a folder's PBEM slot, loaded in this process as the game loads it; the tables
    // stay loaded until the next State or ResetGameTables.
    static GameStateRec State(const PlayerFolder& f, int slot = SLOT) {
        GameStateRec s;
        ResetGameTables();
        ForgetPbemPasswords();
        std::memset(gPbemLoads, 0, sizeof gPbemLoads);
        std::memset(gPbemCounters, 0, sizeof gPbemCounters);
        const std::string oldRoot = paths::GameRoot();
        paths::SetGameRoot(f.game.root);
        s.loaded = ReadSaveFile(SAVE_KIND_PBEM, slot, 0, gPbemSaveBlockList) == 1;
        paths::SetGameRoot(oldRoot);
        s.fault = gSaveFault;
        s.phase = gScenario.battlePhase;
        s.turn = gScenario.turn;
        s.turnLimit = gScenario.turnLimit;
        for (int p = 0; p < 2; ++p) {
            s.loads[p] = gPbemLoads[p];
            s.quits[p] = gPbemCounters[p];
            s.fails[p] = gPbemCounters[2 + p];
            s.units[p] = CountSideUnits(p);
        }
        return s;
    }

    // The steps from the main menu to START on a row of the PBEM list (or the tournament list).
    static std::string StartRow(int row, bool tournament = false) {
        std::string s = "wait-button 4\nwait-presents 2\nclick-button 200\nwait-presents 3\n"
                        "click-button 8\nwait-presents 3\n";
        if (tournament) s += "click-button 9\nwait-presents 3\n";
        return s + "click-button " + std::to_string(500 + row) + "\nwait-presents 3\n" +
               "click-button 101\n";
    }
    // A message box of the load check, answered with a key.
    static std::string AnswerMessage(const std::string& shot) {
        return "wait-presents 5\nshot " + shot + "\nkey 13 13\n";
    }
    // A password typed at a prompt (the phase menus ask before their buttons take clicks).
    static std::string Password(const char* password) {
        return std::string("wait-presents 10\ntype ") + password + "\nkey 13 13\nwait-presents 3\n";
    }
    // The deployment menu's password, then QUIT DEPLOY (its units stay at the start lines).
    static std::string Deploy(const char* password) {
        return Password(password) + "click-button 6\nwait-presents 10\n";
    }
    // The security menu: Password, the text, Enter, Continue.
    static std::string SecurityMenu(const char* password) {
        return std::string("wait-button 4\nwait-presents 3\nclick-button 4\ntype ") + password +
               "\nkey 13 13\nwait-presents 3\nwait-button 2\nclick-button 2\n";
    }
    static std::string BackToMenuAndLeave() {
        return "wait-button 999\nwait-presents 3\nclick-button 999\n";
    }
    // A half-turn: the password, START TURN, then END TURN (or EXIT to finish it later).
    static std::string PlayHalf(const char* password, bool exitToFinishLater = false) {
        std::string s = Password(password) + "click-button 2\nwait-button 26\nwait-presents 5\n";
        if (exitToFinishLater)
            s += "click-button 219\nwait-presents 2\nkey 89 121\nwait-presents 3\n"
                 "shot pbem-exit-reminder.png\nkey 13 13\n";
        else
            s += "click-button 26\nwait-presents 2\nkey 89 121\n";
        return s;
    }
    static std::string LeaveReport(const std::string& shot = "") {
        std::string s = "wait-button 9999\nwait-presents 3\n";
        if (!shot.empty()) s += "shot " + shot + "\n";
        return s + "click-button 9999\nwait-presents 5\nwait-button 3\nwait-presents 3\n"
                   "click-button 3\n";
    }
    // Player 1 begins a quick battle of two humans (both buy their HQ alone) in slot 5.
    static std::string BeginBattle() {
        return "wait-button 4\nwait-presents 2\nclick-button 4\nwait-button 199\n"
               "wait-presents 3\nclick-button 182\nwait-presents 3\nclick-button 382\n"
               "wait-presents 3\nclick-button 482\nwait-presents 3\nclick-button 199\n"
               "wait-button 999\nwait-presents 3\nclick-button 999\n" +
               SecurityMenu("Alpha") +
               "wait-button 7\nwait-presents 3\nclick-button 7\nwait-presents 3\nkey 13 13\n" +
               BackToMenuAndLeave();
    }
    // Player 2 buys his HQ, sets his password and deploys.
    static std::string JoinBattle() {
        return StartRow(SLOT) + "wait-button 999\nwait-presents 3\nclick-button 999\n" +
               SecurityMenu("Bravo") + Deploy("bravo") + BackToMenuAndLeave();
    }

    std::string output, shots;
    int runs = 0;
};

// The counter words of every ledger record, and one filler word of each.
struct LedgerWordsRec {
    std::vector<int32_t> counters, filler;
};
LedgerWordsRec LedgerWords(const PlayerFolder& f) {
    const std::string bytes = ReadBytes(f.Path("skorvel.dll"));
    LedgerWordsRec r;
    if (bytes.size() != 394000) return r;
    for (int slot = 0; slot < PBEM_SLOTS; ++slot) {
        const char* record = bytes.data() + slot * PBEM_LEDGER_RECORD_BYTES;
        for (int w : {LEDGER_LOADS_P1, LEDGER_QUITS_P1, LEDGER_LOADS_P2, LEDGER_QUITS_P2,
                      LEDGER_FAILS_P1, LEDGER_FAILS_P2, 1}) {
            int32_t v;
            std::memcpy(&v, record + 4 * w, 4);
            (w == 1 ? r.filler : r.counters).push_back(v);
        }
    }
    return r;
}

// Every file in the folder korvan wrote (not the kit's, not the test's own) and the plain form
// of the PBEM files: none holds either password in any case.
void ExpectNoPasswordIn(const PlayerFolder& f) {
    const fs::path shared = SharedGameFolder();
    for (const auto& e : fs::recursive_directory_iterator(f.game.root)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), f.game.root).string();
        if (rel == "script.txt" || rel == "output.txt") continue;
        std::error_code error;
        if (fs::equivalent(e.path(), shared / rel, error)) continue; // a kit file, linked
        std::string bytes = Lowered(ReadBytes(e.path().string()));
        if (rel.rfind("pbem games/", 0) == 0 && rel.size() > 7 &&
            rel.substr(rel.size() - 4) == ".dat") {
            const int slot = std::atoi(rel.substr(rel.size() - 7, 3).c_str());
            std::string plain = ReadBytes(e.path().string());
            ScramblePbemBytes(reinterpret_cast<uint8_t*>(plain.data()), plain.size(), slot);
            bytes += Lowered(plain);
        }
        EXPECT_EQ(bytes.find("alpha"), std::string::npos) << rel;
        EXPECT_EQ(bytes.find("bravo"), std::string::npos) << rel;
    }
}

TEST_F(PbemExchangeTest, AQuickBattlePlayedByEmailToItsReport) {
    PlayerFolder a("pbem-a"), b("pbem-b");
    ASSERT_EQ(Run(a, BeginBattle()), 0) << output;
    GameStateRec s = State(a);
    ASSERT_TRUE(s.loaded) << s.fault;
    EXPECT_EQ(s.phase, BATTLE_PHASE_BUY_P2);
    const int enemyNation = gScenario.nation[1];
    const LedgerWordsRec ledgerA = LedgerWords(a);

    Send(a, b);
    ASSERT_EQ(Run(b, JoinBattle()), 0) << output;
    s = State(b);
    ASSERT_TRUE(s.loaded) << s.fault;
    EXPECT_EQ(s.phase, BATTLE_PHASE_DEPLOY_B);
    const LedgerWordsRec ledgerB = LedgerWords(b);

    // Player 1 deploys and plays his first half; then each half by its player.
    Send(b, a);
    ASSERT_EQ(Run(a, StartRow(SLOT) + Deploy("alpha") + PlayHalf("alpha") + BackToMenuAndLeave()),
              0)
        << output;
    bool askedIfReloaded = false;
    for (int half = 0; half < 80; ++half) {
        const bool second = half % 2 == 0; // player 2's half
        const PlayerFolder& from = second ? a : b;
        const PlayerFolder& to = second ? b : a;
        s = State(from);
        ASSERT_TRUE(s.loaded) << s.fault;
        if (s.phase == BATTLE_PHASE_ENDING || s.phase == BATTLE_PHASE_REPORT) break;
        ASSERT_EQ(s.phase, second ? BATTLE_PHASE_TURN_P2 : BATTLE_PHASE_TURN_P1) << half;
        Send(from, to);
        const char* password = second ? "bravo" : "alpha";
        std::string prefix;
        if (half == 0) {
            // Player 2 starts his turn and saves it to finish later: his phase, one more quit.
            const std::string older = ReadBytes(b.Dat());
            const GameStateRec before = State(b);
            ASSERT_EQ(Run(b, StartRow(SLOT) + PlayHalf(password, true) + BackToMenuAndLeave()), 0)
                << output;
            const GameStateRec saved = State(b);
            EXPECT_EQ(saved.phase, BATTLE_PHASE_TURN_P2);
            EXPECT_EQ(saved.turn, before.turn);
            EXPECT_EQ(saved.quits[1], before.quits[1] + 1);
            EXPECT_EQ(saved.loads[1], before.loads[1] + 1);
            // He reloads his older copy: the ledger disagrees, he is warned, and plays.
            WriteBytes(b.Dat(), older);
            prefix = AnswerMessage("pbem-quits-and-saves.png");
        } else if (half == 1) {
            prefix = AnswerMessage("pbem-has-opponent-reloaded.png");
            askedIfReloaded = true;
        } else if (half == 2) {
            // The turn saved to be finished later is resumed from its own file.
            ASSERT_EQ(Run(b, StartRow(SLOT) + PlayHalf(password, true) + BackToMenuAndLeave()), 0)
                << output;
        } else if (half == 3) {
            const std::string good = ReadBytes(a.Dat());
            const std::string ledger = ReadBytes(a.Path("skorvel.dll"));
            // A changed byte in side 1's order-of-battle file: no start.
            char oob[64];
            std::snprintf(oob, sizeof oob, "game data/oobs/obat%.3d.obf", enemyNation);
            const std::string kitOob = ReadBytes(a.Path(oob));
            std::string changed = kitOob;
            changed[100] = static_cast<char>(changed[100] + 1);
            WriteBytes(a.Path(oob), changed);
            EXPECT_EQ(Run(a, StartRow(SLOT) + AnswerMessage("pbem-obat-changed.png") +
                                 BackToMenuAndLeave()),
                      0)
                << "no start\n"
                << output;
            WriteBytes(a.Path(oob), kitOob);
            // The game folder renamed: no start.
            const std::string moved = a.game.root + "-moved";
            fs::rename(a.game.root, moved);
            EXPECT_EQ(Run(moved, StartRow(SLOT) + AnswerMessage("pbem-path-changed.png") +
                                     BackToMenuAndLeave()),
                      0)
                << "no start\n"
                << output;
            fs::rename(moved, a.game.root);
            // A flipped byte and a cut file: the loader's failure box, no start.
            std::string flipped = good;
            flipped[flipped.size() / 3] ^= 0x40;
            for (const std::string& bad : {flipped, good.substr(0, good.size() / 2)}) {
                WriteBytes(a.Dat(), bad);
                EXPECT_EQ(Run(a, StartRow(SLOT) + "wait-presents 2\nshot pbem-failed-load.png\n" +
                                     BackToMenuAndLeave()),
                          0)
                    << output;
                EXPECT_EQ(ReadBytes(a.Dat()), bad) << "the file stays as it came";
            }
            WriteBytes(a.Dat(), good);
            // Three wrong passwords: the main menu, the file and the ledger as they were.
            EXPECT_EQ(Run(a, StartRow(SLOT) + Password("wrong") + Password("alphas") +
                                 Password("bravo") + BackToMenuAndLeave()),
                      0)
                << output;
            EXPECT_EQ(ReadBytes(a.Dat()), good);
            EXPECT_EQ(ReadBytes(a.Path("skorvel.dll")), ledger);
        }
        s = State(to);
        const bool last = second && s.turn >= s.turnLimit;
        ASSERT_EQ(Run(to, StartRow(SLOT) + prefix + PlayHalf(password) +
                              (last ? LeaveReport("pbem-report-player-2.png") : "") +
                              BackToMenuAndLeave()),
                  0)
            << "half " << half << " turn " << s.turn << "\n"
            << output;
        if (half == 0) {
            EXPECT_EQ(State(b).fails[1], 1) << "player 2's reload is counted";
        }
        if (half == 2) {
            const std::string log = ReadBytes(b.Path("pbempaths.txt"));
            EXPECT_NE(log.find("Game         save slot : 5\n"), std::string::npos) << log;
            EXPECT_NE(log.find("Current Player         : Player 2\n"), std::string::npos) << log;
            const std::string nameA = fs::path(a.game.root).filename().string();
            const std::string nameB = fs::path(b.game.root).filename().string();
            EXPECT_NE(log.find("Current Game directory : ~/" + nameB + "\n"), std::string::npos)
                << log;
            EXPECT_NE(log.find("Player 1     directory : ~/" + nameA + "\n"), std::string::npos)
                << log;
            EXPECT_NE(log.find("Player 2     directory : ~/" + nameB + "\n"), std::string::npos)
                << log;
        }
    }
    EXPECT_TRUE(askedIfReloaded);
    // The next load shows the BATTLE REPORT.
    s = State(b);
    EXPECT_EQ(s.phase, BATTLE_PHASE_ENDING);
    Send(b, a);
    EXPECT_EQ(Run(a, StartRow(SLOT) + LeaveReport("pbem-report.png") + BackToMenuAndLeave()), 0)
        << output;

    ExpectNoPasswordIn(a);
    ExpectNoPasswordIn(b);
    // Each ledger changed only in slot 5's counters and in its filler.
    for (const auto& [folder, first] : {std::pair{&a, ledgerA}, std::pair{&b, ledgerB}}) {
        const LedgerWordsRec now = LedgerWords(*folder);
        ASSERT_EQ(now.counters.size(), first.counters.size());
        for (size_t i = 0; i < now.counters.size(); ++i)
            if (i / 6 != SLOT) {
                EXPECT_EQ(now.counters[i], first.counters[i]) << i;
            }
        EXPECT_NE(now.filler, first.filler);
    }
    const LedgerWordsRec endA = LedgerWords(a);
    s = State(a);
    EXPECT_EQ(endA.counters[SLOT * 6 + 0], s.loads[0]);
    EXPECT_EQ(endA.counters[SLOT * 6 + 1], s.quits[0]);
    EXPECT_EQ(endA.counters[SLOT * 6 + 5], 1) << "player 2's fail, seen by player 1";
    std::printf("%d runs\n", runs);
}

// A tournament scenario: player 1 starts it from the tournament list and saves it to a PBEM
// slot; player 2 must type the initial password, sets his own and buys nothing.
TEST_F(PbemExchangeTest, ATournamentGoesFromPlayerOneToPlayerTwo) {
    PlayerFolder a("pbem-ta"), b("pbem-tb");
    // Both forces bought and at their start lines, from a battle begun for it.
    ASSERT_EQ(Run(a, BeginBattle()), 0) << output;
    Send(a, b);
    ASSERT_EQ(Run(b, JoinBattle()), 0) << output;
    ASSERT_TRUE(State(b).loaded);
    // The scenario's maker saves it as tournament 3 with player 2's initial password.
    std::memset(gEmail.password, 0, sizeof gEmail.password);
    ForgetPbemPasswords();
    ASSERT_TRUE(StorePlayerPassword(1, "Start"));
    gScenario.initialPasswordMark = gScenario.initialPasswordMarkB = INITIAL_PASSWORD_MARK;
    gScenario.turn = 0;
    gComputerSide[0] = gComputerSide[1] = 0;
    const int units[2] = {CountSideUnits(0), CountSideUnits(1)};
    ASSERT_GT(units[1], 0);
    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(a.game.root);
    const bool saved = WriteSaveFile(SAVE_KIND_TOURNAMENT, 3, 0, nullptr) == 1;
    std::snprintf(gTournamentComment, sizeof gTournamentComment, "%s", "The tournament");
    WriteTournamentComment(3);
    paths::SetGameRoot(oldRoot);
    ASSERT_TRUE(saved) << gSaveFault;

    // Player 1: the tournament list's row, his password, PBEM slot 6.
    ASSERT_EQ(Run(a, StartRow(3, true) + SecurityMenu("Alpha") +
                         "wait-button 8\nwait-presents 3\nclick-button 8\nwait-presents 3\n"
                         "key 13 13\n" +
                         BackToMenuAndLeave()),
              0)
        << output;
    GameStateRec s = State(a, 6);
    ASSERT_TRUE(s.loaded) << s.fault;
    EXPECT_EQ(s.phase, BATTLE_PHASE_BUY_P2);

    // Player 2: the initial password first, then his own; no purchase, no deployment.
    Send(a, b, 6);
    ASSERT_EQ(Run(b, StartRow(6) +
                         "wait-presents 10\nshot pbem-initial-password.png\n"
                         "type start\nkey 13 13\nwait-presents 3\n" +
                         SecurityMenu("Bravo") + BackToMenuAndLeave()),
              0)
        << output;
    s = State(b, 6);
    ASSERT_TRUE(s.loaded) << s.fault;
    EXPECT_EQ(s.phase, BATTLE_PHASE_DEPLOY_B);
    EXPECT_EQ(s.units[0], units[0]);
    EXPECT_EQ(s.units[1], units[1]) << "player 2 bought nothing";
    EXPECT_TRUE(PlayerPasswordMatches(1, "BRAVO"));
    EXPECT_FALSE(PlayerPasswordMatches(1, "start"));
    EXPECT_TRUE(PlayerPasswordMatches(0, "alpha"));
    ExpectNoPasswordIn(a);
    ExpectNoPasswordIn(b);
}

// A PBEM campaign over two turns of its first battle: player 1 sets it up with the set-up's
// defaults and buys his core force; each load plays the next step for whoever loaded it and the
// file holds the step after. On the way an order-of-battle file changed in A's folder warns in
// basic security and the game goes on; three wrong interlude passwords leave the file as it was.
TEST_F(PbemExchangeTest, APbemCampaignOverTwoTurnsOfItsFirstBattle) {
    PlayerFolder a("pbem-ca"), b("pbem-cb");
    const std::string purchase = "wait-button 999\nwait-presents 3\nclick-button 999\n";
    const std::string message = "wait-button 1\nwait-presents 3\nclick-button 1\n";
    const std::string leave = BackToMenuAndLeave();
    const std::string leaveCampaigns =
        "wait-button 205\nwait-presents 3\nclick-button 205\n" + BackToMenuAndLeave();
    // Player 1: PBEM CAMPAIGN, the set-up's defaults, his core force, his password, slot 5.
    ASSERT_EQ(Run(a, "wait-button 4\nwait-presents 2\nclick-button 202\nwait-button 802\n"
                     "wait-presents 3\nclick-button 802\nwait-button 199\nwait-presents 3\n"
                     "shot pbem-campaign-exchange-setup.png\nclick-button 199\n" +
                         purchase + SecurityMenu("Alpha") + message +
                         "wait-button 7\nwait-presents 3\nclick-button 7\nwait-presents 3\n"
                         "key 13 13\n" +
                         message + leaveCampaigns),
              0)
        << output;
    GameStateRec s = State(a);
    ASSERT_TRUE(s.loaded) << s.fault;
    EXPECT_EQ(s.phase, 11);
    EXPECT_EQ(gCampNum, CAMPAIGN_PBEM);
    EXPECT_EQ(+gScenario.campaignBattles, 3);
    EXPECT_EQ(+gScenario.dateStep, 33);
    EXPECT_EQ(+gScenario.startMonth, 5);
    EXPECT_EQ(+gScenario.endMonth, 6);
    EXPECT_EQ(+gScenario.startYear, 74);
    EXPECT_GT(s.units[0], 0);
    EXPECT_EQ(s.units[1], 0);

    // Player 2 sets his password and buys his core force.
    Send(a, b);
    ASSERT_EQ(Run(b, StartRow(SLOT) + SecurityMenu("Bravo") + purchase + message + leave), 0)
        << output;
    s = State(b);
    ASSERT_TRUE(s.loaded) << s.fault;
    EXPECT_EQ(s.phase, 0);
    EXPECT_GT(s.units[1], 0);

    // Player 1 prepares the battle and deploys in one load; a changed order-of-battle file of
    // his nation warns and the game goes on.
    Send(b, a);
    char oob[64];
    std::snprintf(oob, sizeof oob, "game data/oobs/obat%.3d.obf", gScenario.nation[0]);
    const std::string kitOob = ReadBytes(a.Path(oob));
    std::string changed = kitOob;
    changed[100] = static_cast<char>(changed[100] + 1);
    WriteBytes(a.Path(oob), changed);
    ASSERT_EQ(Run(a, StartRow(SLOT) + AnswerMessage("pbem-campaign-basic-warning.png") +
                         Password("alpha") + purchase + Deploy("alpha") + message + leave),
              0)
        << output;
    WriteBytes(a.Path(oob), kitOob);
    s = State(a);
    ASSERT_TRUE(s.loaded) << s.fault;
    EXPECT_EQ(s.phase, 2);

    // Player 2: three wrong passwords leave the file as it was; then he buys and deploys.
    Send(a, b);
    const std::string sent = ReadBytes(b.Dat());
    ASSERT_EQ(Run(b, StartRow(SLOT) + "wait-presents 10\nshot pbem-campaign-interlude-b.png\n" +
                         Password("wrong") + Password("alpha") + Password("bravos") + leave),
              0)
        << output;
    EXPECT_EQ(ReadBytes(b.Dat()), sent);
    ASSERT_EQ(
        Run(b, StartRow(SLOT) + Password("bravo") + purchase + Deploy("bravo") + message + leave),
        0)
        << output;
    s = State(b);
    ASSERT_TRUE(s.loaded) << s.fault;
    EXPECT_EQ(s.phase, 3);
    EXPECT_EQ(s.turn, 0);

    // Two turns: player 1's orders (the first after his password and the battle's start), then
    // player 2's, each file holding the next player's step.
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        Send(b, a);
        const std::string first = turn == 1 ? Password("alpha") : "";
        ASSERT_EQ(Run(a, StartRow(SLOT) + first + PlayHalf("alpha") + message + leave), 0)
            << output;
        s = State(a);
        ASSERT_TRUE(s.loaded) << s.fault;
        EXPECT_EQ(s.phase, 4);
        EXPECT_EQ(s.turn, turn);
        Send(a, b);
        ASSERT_EQ(Run(b, StartRow(SLOT) + PlayHalf("bravo") + message + leave), 0) << output;
        s = State(b);
        ASSERT_TRUE(s.loaded) << s.fault;
        EXPECT_EQ(s.phase, 3);
        EXPECT_EQ(s.turn, turn + 1);
    }
    ExpectNoPasswordIn(a);
    ExpectNoPasswordIn(b);
}

} // namespace
