// Secrets: the slow salted hash of a password, its check, the file digest and the wiping of a
// typed buffer. The PBEM code keeps passwords only as these hashes; nothing else of the game
// reaches the library behind them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace secrets {

constexpr size_t PASSWORD_HASH_BYTES = 128; // a NUL-terminated hash string and its padding
constexpr size_t DIGEST_BYTES = 32;

// The salted hash of the n bytes of text into out (NUL-padded); false when it cannot be made
// (no memory for the hash's work area).
bool HashPassword(const char* text, size_t n, char (&out)[PASSWORD_HASH_BYTES]);
// True when the text is the one hashed. Takes as long as a hash; only for a hash that
// IsOurPasswordHash accepted, since a foreign string may ask for any amount of work.
bool PasswordMatchesHash(const char (&hash)[PASSWORD_HASH_BYTES], const char* text, size_t n);
// True for a terminated hash string of the kind and at exactly the cost HashPassword makes.
bool IsOurPasswordHash(const char (&hash)[PASSWORD_HASH_BYTES]);
// The 32-byte digest of n bytes.
void Digest(const void* data, size_t n, uint8_t (&out)[DIGEST_BYTES]);
// Clears a buffer that held a secret, in a way the compiler cannot drop.
void Wipe(void* data, size_t n);

} // namespace secrets
