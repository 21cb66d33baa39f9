// The seal of PBEM and tournament files, save block 64 "PBEM SEAL": the sides' password hashes
// and a digest of every byte of the file before it, written raw as the file's last block. The
// save container writes it and checks it before anything of the file is staged; the security
// menu keeps the hashes here while a game is played. A password itself is never kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gamedata/save_check.h"
#include "platform/secrets/secrets.h"

constexpr int SAVE_BLOCK_PBEM_SEAL = 64;
constexpr int PBEM_SEAL_BYTES = 288;

#pragma pack(push, 1)
struct PbemSealRec {
    char hash[2][secrets::PASSWORD_HASH_BYTES]; // NUL-terminated, empty for a side without one
    uint8_t digest[secrets::DIGEST_BYTES];      // of the file's bytes before this field
};
#pragma pack(pop)
static_assert(sizeof(PbemSealRec) == PBEM_SEAL_BYTES);
static_assert(offsetof(PbemSealRec, digest) == 256);

// The sides' hashes while a game is played (the digest is used only in files).
extern PbemSealRec gPbemSeal;
// The length of each side's password as typed when it was last set or proved in this run, for
// the masked lines; 0 until then. Never saved.
extern uint8_t gPasswordLengthTyped[2];

// Forgets both hashes and typed lengths (a clean start).
void ForgetPbemPasswords();

// Appends the seal block to a file's bytes: the hash of each side whose gEmail marker is set,
// then the digest. False, with image as it was, when a side's marker has no hash.
bool AppendPbemSeal(std::vector<uint8_t>* image);

enum class PbemSealState { Missing, Changed, Intact };
// Whether the file's bytes end in a seal and its digest holds; an intact seal is copied out.
PbemSealState FindPbemSeal(const std::vector<uint8_t>& image, PbemSealRec* seal);

// The checks of a staged PBEM or tournament file against its seal, before any hash is verified:
// each hash terminated, of the game's own kind and cost, present exactly for the sides whose
// marker is set; the PBEM block's folders terminated.
bool CheckStagedPbemFile(const StagedGameRec& staged, const PbemSealRec& seal, char* fault,
                         size_t faultSize);

// Takes the loaded file's hashes; the typed lengths of the game before it are forgotten.
void ApplyPbemSeal(const PbemSealRec& seal);
