// PBEM and tournament files: sealed, scrambled, and refused when foreign, cut, damaged or
// unsealed, each with a message naming the file and the fault, the game in memory and the file
// on disk as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "gamedata/pbem_scramble.h"
#include "tests/gamedata/pbem_fixture.h"

namespace {

using namespace save_fixture;
using PbemFileTest = PbemGameTest;

// Builds a zeroed EMAIL block in which a side counts as having a password once the first byte of
// its field is nonzero. Side 1's field starts 10 bytes after side 0's.
std::vector<uint8_t> EmailWith(bool side0, bool side1) {
    std::vector<uint8_t> email(sizeof(EmailRec), 0);
    if (side0) email[offsetof(EmailRec, password)] = '*';
    if (side1) email[offsetof(EmailRec, password) + 10] = '*';
    return email;
}

// Fills one player's folder field to its last byte, so no zero ends it: player 0's covers offsets
// 32 to 287 and player 1's 292 to 547, each stopping just short of the counter word at 288 or 548.
// With terminated set, the block stays all zeros and both folders read as empty strings.
std::vector<uint8_t> PbemBlockWith(int player, bool terminated) {
    std::vector<uint8_t> block(PBEM_BLOCK_BYTES, 0);
    if (!terminated) std::memset(block.data() + (player == 0 ? 32 : 292), 'f', 256);
    return block;
}

// Takes the bytes by value, so the caller's string stays as it was and one good file can serve
// many cases.
std::string Scrambled(std::string bytes, int slot) {
    ScramblePbemBytes(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), slot);
    return bytes;
}

// The slot must be the one the file was scrambled with, since the key bytes past the first 32
// depend on it.
std::string Plain(const std::string& file, int slot) {
    return Scrambled(file, slot); // the same pass both ways
}

TEST_F(PbemFileTest, APbemFileIsSealedScrambledAndLoadsBackWithItsHashes) {
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_PBEM, SLOT, 0, gPbemSaveBlockList), 1) << gSaveFault;
    const std::string file = GameFile();
    EXPECT_EQ(file.find("QVRTS_SAVE"), std::string::npos) << "no plain PBEM file lies on disk";
    EXPECT_EQ(file.find("$argon2id$"), std::string::npos);
    const std::string plain = Plain(file, SLOT);
    // rfind with position 0 matches only at the start, so this is a prefix test.
    ASSERT_EQ(plain.rfind("QVRTS_SAVE_V100", 0), 0u);
    std::vector<uint8_t> bytes(plain.begin(), plain.end());
    PbemSealRec seal;
    ASSERT_EQ(FindPbemSeal(bytes, &seal), PbemSealState::Intact);
    EXPECT_STREQ(seal.hash[0], TestPasswordHash());
    EXPECT_STREQ(seal.hash[1], TestPasswordHash());

    // Clears the hashes and sets a nonzero typed length, so the values expected below can only
    // come from the load.
    ForgetPbemPasswords();
    gPasswordLengthTyped[0] = 4;
    ASSERT_TRUE(Load()) << gSaveFault;
    EXPECT_STREQ(gPbemSeal.hash[0], TestPasswordHash());
    EXPECT_STREQ(gPbemSeal.hash[1], TestPasswordHash());
    EXPECT_EQ(gPasswordLengthTyped[0], 0) << "a loaded game's passwords were not typed yet";

    // A tournament file carries player 2's hash; a saved game has no seal.
    ClearTestPasswords();
    // Only player 2 (index 1) gets a password, so the seal must leave hash[0] empty.
    GiveTestPassword(1);
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_TOURNAMENT, 12, 0, nullptr), 1) << gSaveFault;
    const std::string tournament = Plain(ReadReal("tournaments/qvtscn012.dat"), 12);
    bytes.assign(tournament.begin(), tournament.end());
    ASSERT_EQ(FindPbemSeal(bytes, &seal), PbemSealState::Intact);
    EXPECT_EQ(seal.hash[0][0], 0);
    EXPECT_STREQ(seal.hash[1], TestPasswordHash());
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_TOURNAMENT, 12, 0, nullptr), 1) << gSaveFault;
    ClearTestPasswords();
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 3, 0, gGameSaveBlockList), 1) << gSaveFault;
    const std::string game = ReadReal("saved games/qvsv003.dat");
    // The saved game's bytes are searched just as they lie on disk, with no unscrambling pass
    // first.
    bytes.assign(game.begin(), game.end());
    EXPECT_EQ(FindPbemSeal(bytes, &seal), PbemSealState::Missing);
}

// A marker set in memory without its hash cannot be sealed: the save fails, the old file stays.
TEST_F(PbemFileTest, AMarkerWithoutAHashIsNotSaved) {
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_PBEM, SLOT, 0, gPbemSaveBlockList), 1);
    const std::string old = GameFile();
    // SetUp gave both players passwords; wiping the hash alone leaves player 2's marker standing
    // without one.
    std::memset(gPbemSeal.hash[1], 0, sizeof gPbemSeal.hash[1]);
    EXPECT_EQ(WriteSaveFile(SAVE_KIND_PBEM, SLOT, 0, gPbemSaveBlockList), 0);
    EXPECT_NE(std::string(gSaveFault).find("no hash"), std::string::npos) << gSaveFault;
    EXPECT_EQ(GameFile(), old);
}

TEST_F(PbemFileTest, DamagedForeignAndUnsealedFilesAreRefusedAndChangeNothing) {
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_PBEM, SLOT, 0, gPbemSaveBlockList), 1) << gSaveFault;
    const std::string good = GameFile();
    const std::string ours = TestPasswordHash();
    std::string hostile = ours;
    // Both cost strings start at the same place, and 11 is the length of the one replaced. Argon2
    // counts memory in KiB, so m=4194304 asks for 4 GiB. If the test hash ever lacks the old text,
    // find gives npos and replace throws, so the case cannot pass unnoticed with an unchanged
    // hash.
    hostile.replace(hostile.find("m=65536,t=2"), 11, "m=4194304,t=1");
    // Whole files, so that only the blocks given can be what a load refuses.
    auto whole = [](const std::vector<FileBlock>& blocks) {
        return WholeFileBytes(blocks, gPbemSaveBlockList);
    };
    const std::string email = whole({{33, EmailWith(true, true)}});
    struct Case {
        const char* what;
        // Each case builds its bytes only when its turn comes. For another slot's file the good
        // one is unscrambled with 7 and scrambled again with 8; the first 32 key bytes are the
        // same for every slot, so the header still reads correctly under slot 7 and the fault
        // shows only in the blocks behind it.
        std::function<std::string()> file; // as it lies in slot 7
        // A part of the expected message, searched for anywhere after the file name.
        const char* fault;
    } cases[] = {
        {"a byte changed inside a block",
         [&] {
             std::string f = good;
             // The scramble works byte by byte, so one changed byte on disk changes exactly one
             // plain byte at the same position.
             f[f.size() / 2] ^= 0x10;
             return f;
         },
         "the file was changed or damaged after it was saved"},
        {"a byte of the seal's hash changed",
         [&] {
             std::string f = good;
             // The seal takes up the last 297 bytes, so 100 from the end falls inside it, ahead of
             // the digest that closes the file.
             f[f.size() - 100] ^= 1;
             return f;
         },
         "changed or damaged after it was saved"},
        {"the digest changed",
         [&] {
             std::string f = good;
             f.back() ^= 1;
             return f;
         },
         "changed or damaged after it was saved"},
        {"cut by one byte", [&] { return good.substr(0, good.size() - 1); },
         "damaged, or saved in another slot than 7 (block 64 (PBEM SEAL) runs past the end"},
        {"cut before its seal", [&] { return good.substr(0, good.size() - 297); },
         "made by an older build (or cut short): its passwords cannot be checked"},
        {"an older build's plain file", [&] { return email; }, "made by an older build"},
        {"another slot's file", [&] { return Scrambled(Plain(good, SLOT), 8); },
         "damaged, or saved in another slot than 7 ("},
        {"a hash that asks for 4 GiB",
         [&] { return Scrambled(SealedWith(email, hostile, ours), SLOT); },
         "the password hash of player 1 is not of the kind and cost this game makes"},
        {"a hash of another algorithm",
         [&] { return Scrambled(SealedWith(email, ours, "$argon2i$" + ours.substr(10)), SLOT); },
         "the password hash of player 2 is not of the kind"},
        {"a hash without its end",
         [&] { return Scrambled(SealedWith(email, ours + std::string(60, 'x'), ours), SLOT); },
         "the password hash of player 1 is not terminated"},
        {"a marker without a hash", [&] { return Scrambled(SealedWith(email, ours, ""), SLOT); },
         "player 2 has a password but the seal no hash of it"},
        {"a hash without a marker",
         [&] {
             // Only side 1 is marked while both hashes are given, which leaves player 1's hash
             // without a marker.
             return Scrambled(SealedWith(whole({{33, EmailWith(false, true)}}), ours, ours), SLOT);
         },
         "the seal holds a hash for player 1, who has no password"},
        {"an unterminated folder in the PBEM block",
         [&] {
             // Both players keep marker and hash, so the folder is the one thing left to refuse.
             return Scrambled(
                 Sealed(whole({{33, EmailWith(true, true)}, {55, PbemBlockWith(1, false)}}), true,
                        true),
                 SLOT);
         },
         "the game folder of player 2 in the PBEM block is not terminated"},
        {"nothing but its header",
         [&] { return Scrambled(Sealed(HeaderBytes(), false, false), SLOT); },
         "the file is cut short: block 1 (gUnit) is missing"},
    };
    // Taken once, before the first case: all the refused loads together must leave this state
    // untouched.
    const Snapshot before = TakeSnapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.file();
        PutGameFile(bytes);
        EXPECT_FALSE(Load());
        // Copied at once, so the checks below do not depend on the global buffer staying
        // unchanged.
        const std::string fault = gSaveFault;
        EXPECT_EQ(fault.rfind("PBEM Games/QvEml007.dat: ", 0), 0u) << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        EXPECT_TRUE(DifferingBlocks(before, TakeSnapshot()).empty());
        EXPECT_EQ(GameFile(), bytes) << "the file stays as it came";
    }
    // The same sealed file in its own slot loads.
    PutGameFile(Scrambled(SealedWith(email, ours, ours), SLOT));
    // Built by the same helpers as the refused files but with matching markers and hashes, so its
    // success shows that those were refused for their planted fault and not for how they were put
    // together.
    EXPECT_TRUE(Load()) << gSaveFault;
}

} // namespace
