// The PBEM seal block (see pbem_seal.h).
#include "gamedata/pbem_seal.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"

// Seals a PBEM file with its sides' password hashes and a digest, and judges such a seal on
// loading. Saving goes through AppendPbemSeal, which takes the hashes from gPbemSeal. Loading runs
// FindPbemSeal on the raw bytes, then CheckStagedPbemFile on the staged blocks, and ApplyPbemSeal
// moves the hashes into gPbemSeal last. The seal must be the file's last block, because it is
// looked for by its distance from the end.
PbemSealRec gPbemSeal = {};
uint8_t gPasswordLengthTyped[2] = {0, 0};

namespace {

constexpr size_t SEAL_BLOCK_BYTES = SAVE_BLOCK_HEAD_BYTES + PBEM_SEAL_BYTES;
constexpr size_t PBEM_FOLDER_BYTES = 256;
// These equal BLOCK_DIR_P1 and BLOCK_DIR_P2 in pbem_ledger.cpp and must change with them.
constexpr size_t PBEM_FOLDER_AT[2] = {32, 292}; // in the PBEM block

// The format attribute stands on a declaration of its own because GCC does not accept it in this
// place on a definition.
bool Fail(char* fault, size_t n, const char* format, ...) __attribute__((format(printf, 3, 4)));
bool Fail(char* fault, size_t n, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(fault, n, format, args);
    va_end(args);
    return false;
}

bool Terminated(const char* text, size_t n) {
    return std::memchr(text, 0, n) != nullptr;
}

} // namespace

void ForgetPbemPasswords() {
    secrets::Wipe(&gPbemSeal, sizeof gPbemSeal);
    gPasswordLengthTyped[0] = gPasswordLengthTyped[1] = 0;
}

bool AppendPbemSeal(std::vector<uint8_t>* image) {
    PbemSealRec seal = {};
    // Both sides are checked before the first insert, so a refusal leaves image unchanged.
    for (int side = 0; side < 2; ++side) {
        if (!SideHasPassword(side)) continue;
        if (!gPbemSeal.hash[side][0] || !Terminated(gPbemSeal.hash[side], sizeof seal.hash[0]))
            return false;
        std::memcpy(seal.hash[side], gPbemSeal.hash[side], sizeof seal.hash[side]);
    }
    const SaveBlockHeaderRec head{SAVE_BLOCK_PBEM_SEAL, PBEM_SEAL_BYTES, 0};
    const uint8_t* h = reinterpret_cast<const uint8_t*>(&head);
    image->insert(image->end(), h, h + sizeof head);
    const uint8_t* s = reinterpret_cast<const uint8_t*>(&seal);
    image->insert(image->end(), s, s + offsetof(PbemSealRec, digest));
    // The digest covers the block's own header and hashes too, so they must be in image before it
    // is computed; the digest itself goes in afterwards.
    secrets::Digest(image->data(), image->size(), seal.digest);
    image->insert(image->end(), seal.digest, seal.digest + sizeof seal.digest);
    return true;
}

PbemSealState FindPbemSeal(const std::vector<uint8_t>& image, PbemSealRec* seal) {
    // The size test comes first so that the unsigned subtraction below cannot wrap on a short
    // file.
    if (image.size() < SAVE_HEADER_BYTES + SEAL_BLOCK_BYTES) return PbemSealState::Missing;
    const size_t at = image.size() - SEAL_BLOCK_BYTES;
    SaveBlockHeaderRec head;
    std::memcpy(&head, image.data() + at, sizeof head);
    if (head.id != SAVE_BLOCK_PBEM_SEAL || head.size != PBEM_SEAL_BYTES || head.packed != 0)
        return PbemSealState::Missing;
    PbemSealRec found;
    std::memcpy(&found, image.data() + at + sizeof head, sizeof found);
    uint8_t digest[secrets::DIGEST_BYTES];
    // Leaves out only the last 32 bytes, the stored digest, which is the range AppendPbemSeal
    // covered.
    secrets::Digest(image.data(), image.size() - sizeof digest, digest);
    if (std::memcmp(digest, found.digest, sizeof digest) != 0) return PbemSealState::Changed;
    *seal = found;
    return PbemSealState::Intact;
}

bool CheckStagedPbemFile(const StagedGameRec& staged, const PbemSealRec& seal, char* fault,
                         size_t faultSize) {
    const uint8_t* email = staged.bytes[33];
    if (!email) return Fail(fault, faultSize, "the file holds no e-mail record (block 33)");
    // The marker comes from the staged record, not from the game in memory; marker and hash must
    // both be present or both be absent.
    for (int side = 0; side < 2; ++side) {
        const char* hash = seal.hash[side];
        const bool marker = reinterpret_cast<const EmailRec*>(email)->password[side][0] != 0;
        if (!Terminated(hash, sizeof seal.hash[side]))
            return Fail(fault, faultSize, "the password hash of player %d is not terminated",
                        side + 1);
        if (marker && !hash[0])
            return Fail(fault, faultSize, "player %d has a password but the seal no hash of it",
                        side + 1);
        if (!marker && hash[0])
            return Fail(fault, faultSize,
                        "the seal holds a hash for player %d, who has no password", side + 1);
        if (hash[0] && !secrets::IsOurPasswordHash(seal.hash[side]))
            return Fail(fault, faultSize,
                        "the password hash of player %d is not of the kind and cost this game "
                        "makes",
                        side + 1);
    }
    // A file without a PBEM block has no folders to check and passes.
    if (const uint8_t* block = staged.bytes[SAVE_BLOCK_PBEM])
        for (int player = 0; player < 2; ++player)
            if (!Terminated(reinterpret_cast<const char*>(block + PBEM_FOLDER_AT[player]),
                            PBEM_FOLDER_BYTES))
                return Fail(fault, faultSize,
                            "the game folder of player %d in the PBEM block is not terminated",
                            player + 1);
    return true;
}

void ApplyPbemSeal(const PbemSealRec& seal) {
    std::memcpy(gPbemSeal.hash, seal.hash, sizeof gPbemSeal.hash);
    // The digest belongs to the file just loaded; AppendPbemSeal computes a new one for each save.
    std::memset(gPbemSeal.digest, 0, sizeof gPbemSeal.digest);
    gPasswordLengthTyped[0] = gPasswordLengthTyped[1] = 0;
}
