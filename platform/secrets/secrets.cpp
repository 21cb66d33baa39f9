// The secrets seam over libsodium: Argon2id at the library's interactive limits for passwords,
// BLAKE2b-256 for digests.
#include "platform/secrets/secrets.h"

#include <sodium.h>

#include <cstring>

namespace secrets {

// The header states these sizes without including sodium.h, so a mismatch with the library has to
// stop the build here.
static_assert(crypto_pwhash_STRBYTES == PASSWORD_HASH_BYTES);
static_assert(crypto_generichash_BYTES == DIGEST_BYTES);

namespace {

constexpr char kHashPrefix[] = "$argon2id$";

bool Ready() {
    // sodium_init gives 0 the first time and 1 when already initialised, so only -1 fails; the
    // static keeps that first result for the whole run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

bool HashPassword(const char* text, size_t n, char (&out)[PASSWORD_HASH_BYTES]) {
    std::memset(out, 0, sizeof out);
    if (!Ready()) return false;
    if (crypto_pwhash_str_alg(out, text, n, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        std::memset(out, 0, sizeof out);
        return false;
    }
    return true;
}

bool PasswordMatchesHash(const char (&hash)[PASSWORD_HASH_BYTES], const char* text, size_t n) {
    if (!Ready() || !IsOurPasswordHash(hash)) return false;
    return crypto_pwhash_str_verify(hash, text, n) == 0;
}

bool IsOurPasswordHash(const char (&hash)[PASSWORD_HASH_BYTES]) {
    // The string calls below read up to a NUL, so one must lie within the 128 bytes.
    if (!Ready() || !std::memchr(hash, 0, sizeof hash)) return false;
    // sizeof counts the NUL, so 11 - 1 = 10 characters are compared.
    if (std::strncmp(hash, kHashPrefix, sizeof kHashPrefix - 1) != 0) return false;
    // Gives 1 for other limits and -1 for a malformed string; both are refused.
    return crypto_pwhash_str_needs_rehash(hash, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}

void Digest(const void* data, size_t n, uint8_t (&out)[DIGEST_BYTES]) {
    Ready();
    crypto_generichash(out, sizeof out, static_cast<const unsigned char*>(data), n, nullptr, 0);
}

void Wipe(void* data, size_t n) {
    if (data && n) sodium_memzero(data, n);
}

} // namespace secrets
