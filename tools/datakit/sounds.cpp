// The sound list "game data/sounds/sounds.ini" and the sounds the kit synthesises: for now the
// interface click (sound 255), a short PCM WAV. Music tracks are not listed yet.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/products.h"

constexpr int kSampleRate = 22050;

static void PutTag(std::vector<uint8_t>* b, const char* tag) {
    b->insert(b->end(), tag, tag + 4);
}

// A RIFF WAVE file of 16-bit mono PCM.
static std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    PutTag(&b, "RIFF");
    PutLe32(&b, 36 + dataBytes);
    PutTag(&b, "WAVE");
    PutTag(&b, "fmt ");
    PutLe32(&b, 16);
    PutLe16(&b, 1); // PCM
    PutLe16(&b, 1); // mono
    PutLe32(&b, kSampleRate);
    PutLe32(&b, kSampleRate * 2);
    PutLe16(&b, 2);
    PutLe16(&b, 16);
    PutTag(&b, "data");
    PutLe32(&b, dataBytes);
    for (int16_t s : samples) PutLe16(&b, uint16_t(s));
    return b;
}

// A dry mechanical click: a few milliseconds of noise from a fixed seed over a fast-decaying
// 1.8 kHz tone, so every run gives the same bytes.
static std::vector<int16_t> SynthesiseClick() {
    const int n = kSampleRate * 25 / 1000;
    std::vector<int16_t> s(n);
    uint32_t seed = 0x2545F491u;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(int32_t(seed >> 8) - (1 << 23)) / double(1 << 23);
        const double t = double(i) / kSampleRate;
        const double tone = std::sin(2.0 * 3.14159265358979 * 1800.0 * t);
        const double envelope = std::exp(-t * 400.0);
        const double v = (0.55 * tone + 0.45 * noise) * envelope * 0.8;
        s[i] = int16_t(std::lround(v * 32767.0));
    }
    return s;
}

void WriteSounds(const KitOutput& out) {
    WriteKitFile(out, "game data/sounds/click.wav", EncodeWav(SynthesiseClick()));
    WriteKitText(out, "game data/sounds/sounds.ini",
                 "[soundeffects]\n"
                 "sound255=click.wav\n"
                 "\n"
                 "[soundtracks]\n");
}
