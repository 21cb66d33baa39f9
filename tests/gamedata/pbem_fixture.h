// A PBEM game for the ledger and load-check tests: a full game state with both passwords, two
// small order-of-battle files, a fresh ledger and $HOME above the game folder, so that the folder
// records as "~/...". Saves and loads go through the save container as the game makes them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "gamedata/pbem_ledger.h"
#include "gamedata/pbem_security.h"
#include "tests/gamedata/save_fixture.h"

class PbemGameTest : public save_fixture::SaveFileTest {
protected:
    static constexpr int SLOT = 7;

    void SetUp() override {
        SaveFileTest::SetUp();
        if (HasFatalFailure()) return;
        if (const char* home = std::getenv("HOME")) oldHome = home;
        setenv("HOME", std::filesystem::path(root).parent_path().c_str(), 1);
        save_fixture::PopulateGame(3);
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        WriteOob(12, "\x01\x02\x03");
        WriteOob(44, std::string(1000, '\x07'));
        GiveTestPassword(0);
        GiveTestPassword(1);
        ResetCounters();
        gPBEMMode = 0;
        CreateLedgerFile();
    }
    void TearDown() override {
        if (oldHome.empty())
            unsetenv("HOME");
        else
            setenv("HOME", oldHome.c_str(), 1);
        ResetCounters();
        gPBEMMode = 0;
        SaveFileTest::TearDown();
    }
    static void ResetCounters() {
        std::memset(gPbemLoads, 0, sizeof gPbemLoads);
        std::memset(gPbemCounters, 0, sizeof gPbemCounters);
        std::memset(gPbemPlayerDir, 0, sizeof gPbemPlayerDir);
    }
    void WriteOob(int nation, const std::string& bytes) const {
        char name[64];
        std::snprintf(name, sizeof name, "game data/oobs/obat%.3d.obf", nation);
        WriteReal(name, bytes);
    }
    // The folder as the PBEM block records it.
    std::string Tilde() const { return "~/" + std::filesystem::path(root).filename().string(); }
    // The battle driver's way: the phase, the counts, the save of the slot.
    void SaveAt(int phase, int player = 0, int loads = 0, int quits = 0, int slot = SLOT) {
        gScenario.battlePhase = static_cast<int8_t>(phase);
        UpdatePbemLedger(slot, player, loads, quits, -1);
        ASSERT_EQ(WriteSaveFile(SAVE_KIND_PBEM, slot, 0, gPbemSaveBlockList), 1) << gSaveFault;
    }
    // A game begun by player 1 and deployed by player 2, in player 1's first turn.
    void BeginGame() {
        SaveAt(BATTLE_PHASE_BUY_P2);
        SaveAt(BATTLE_PHASE_DEPLOY_A, 1);
        SaveAt(BATTLE_PHASE_TURN_P1, 0, 1);
    }
    bool Load(int slot = SLOT) {
        ResetCounters();
        return ReadSaveFile(SAVE_KIND_PBEM, slot, 0, gPbemSaveBlockList) == 1;
    }
    std::string GameFile(int slot = SLOT) const {
        char name[32];
        std::snprintf(name, sizeof name, "pbem games/qveml%.3d.dat", slot);
        return ReadReal(name);
    }
    void PutGameFile(const std::string& bytes, int slot = SLOT) const {
        char name[32];
        std::snprintf(name, sizeof name, "pbem games/qveml%.3d.dat", slot);
        WriteReal(name, bytes);
    }
    static PbemLedgerRec Record(int slot = SLOT) {
        ReadLedgerRecord(slot);
        return gPbemLedgerRecord;
    }

    std::string oldHome;
};
