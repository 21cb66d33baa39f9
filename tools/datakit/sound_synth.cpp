// Sound recipes: every effect is a sum of a few voices (filtered noise, tones, pulses), each
// shaped by an envelope, then normalised. The noise comes from a seeded generator of our own.
#include "tools/datakit/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "tools/datakit/kit_output.h"

// Builds a sound effect from a recipe name, a size and a seed, and packs samples into a WAV file
// in memory. SynthesiseEffect seeds one noise generator and passes it to Recipe, which fills a
// buffer of doubles directly or through Explosion, AddShot and Engine. That buffer is then scaled
// to a fixed peak and rounded to 16 bits, ready for EncodeWav. The voices share the one generator,
// so the same inputs repeat the same sound, while adding or reordering a noise draw changes what
// follows it.
constexpr double kPi = 3.14159265358979;
// A double, so that i / kRate gives fractional seconds and not an integer division.
constexpr double kRate = KIT_SAMPLE_RATE;

// A linear congruential generator that wraps modulo 2^32. The low eight bits are dropped because
// they repeat with short periods; the remaining 24 bits, less 2^23, give values from -1 up to but
// not including 1.
struct NoiseRec {
    uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return double(int32_t(state >> 8) - (1 << 23)) / double(1 << 23);
    }
};

// A one-pole low-pass filter; cutoff in hertz.
struct LowPassRec {
    // The last output, carried from sample to sample. A voice therefore needs its own filter, and
    // a fresh one starts from silence.
    double y = 0;
    double Step(double x, double cutoff) {
        // The share of the gap to x closed in one sample, between 0 and 1 for a positive cutoff.
        // It is worked out per call, so the cutoff may glide while the sound runs.
        const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
        y += a * (x - y);
        return y;
    }
};

// Every movement sound lasts this long: a move of a hex or two is heard through.
constexpr double kMoveSeconds = 2.4;

// The time constant is not a length: after that many seconds about 37% is left, after three times
// as long about 5%.
static double Decay(double t, double seconds) {
    return std::exp(-t / seconds);
}

// A burst with a sharp attack: low-passed noise whose cutoff falls, and a low thump.
static std::vector<double> Explosion(double size, NoiseRec* noise) {
    const int n = int(kRate * (0.6 + 1.2 * size));
    std::vector<double> s(n);
    LowPassRec lp, lp2;
    for (int i = 0; i < n; ++i) {
        const double t = i / kRate;
        // The cutoff falls from 3200 Hz towards 200 Hz, more slowly for a larger size, so the
        // noise turns from bright to dull.
        const double cutoff = 200.0 + 3000.0 * Decay(t, 0.08 * (1 + size));
        const double rumble = lp.Step(noise->Next(), cutoff) * Decay(t, 0.25 * (0.5 + size));
        const double thump =
            std::sin(2 * kPi * (45.0 + 30.0 * Decay(t, 0.1)) * t) * Decay(t, 0.18 * (0.5 + size));
        const double crack = lp2.Step(noise->Next(), 6000) * Decay(t, 0.012);
        s[i] = 1.4 * rumble + 0.7 * thump + 0.6 * crack;
    }
    return s;
}

// One report of a gun: crack and a short boom of the given weight.
static void AddShot(std::vector<double>* s, int at, double weight, NoiseRec* noise) {
    // Mixes into the buffer from sample index at, which must not be negative. Adding lets shots
    // overlap, and a tail that runs past the end is cut off without growing the buffer.
    LowPassRec lp;
    const int n = int(kRate * (0.15 + 0.5 * weight));
    for (int i = 0; i < n && at + i < int(s->size()); ++i) {
        const double t = i / kRate;
        const double crack = noise->Next() * Decay(t, 0.01);
        const double boom =
            lp.Step(noise->Next(), 400 + 1500 * Decay(t, 0.05)) * Decay(t, 0.05 + 0.25 * weight);
        (*s)[at + i] += 0.7 * crack + 1.6 * boom;
    }
}

// An engine: a buzzing fundamental with its harmonics, some rough noise, and for tracks the
// clatter of the links.
static std::vector<double> Engine(double seconds, double hz, double roughness, double clatterHz,
                                  NoiseRec* noise) {
    const int n = int(kRate * seconds);
    std::vector<double> s(n);
    LowPassRec lp, clp;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = i / kRate;
        const double wobble = 1.0 + 0.03 * std::sin(2 * kPi * 0.7 * t);
        // Phase is counted in cycles and summed sample by sample, so the 3% wobble bends the pitch
        // without jumps in the wave.
        phase += hz * wobble / kRate;
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        double v = 0.5 * saw + 0.25 * std::sin(4 * kPi * phase) +
                   roughness * lp.Step(noise->Next(), hz * 3);
        if (clatterHz > 0) {
            // Position within one clatter period, from 0 to 1. The first 15% is loud and the rest
            // nearly quiet; at 9 Hz that is a knock of about 17 ms every 111 ms.
            const double c = std::fmod(t * clatterHz, 1.0);
            v += clp.Step(noise->Next(), 2500) * (c < 0.15 ? 1.6 : 0.1);
        }
        // Ramps up over the first 0.15 s and down over the last 0.25 s, so the engine starts and
        // stops without a click.
        const double fade = std::min({1.0, t / 0.15, (seconds - t) / 0.25});
        s[i] = v * std::max(fade, 0.0);
    }
    return s;
}

// Voices are balanced only against one another here, since the caller sets the final level. The
// size must be positive, as some recipes divide by it. A name that matches no branch returns an
// empty buffer.
static std::vector<double> Recipe(const std::string& r, double size, NoiseRec* noise) {
    std::vector<double> s;
    if (r == "click") {
        const int n = int(kRate * 0.025);
        for (int i = 0; i < n; ++i) {
            const double t = i / kRate;
            s.push_back((0.55 * std::sin(2 * kPi * 1800 * t) + 0.45 * noise->Next()) *
                        Decay(t, 0.0025));
        }
    } else if (r == "clink") {
        for (int i = 0; i < int(kRate * 0.5); ++i) {
            const double t = i / kRate;
            s.push_back((std::sin(2 * kPi * 1230 * t) + 0.6 * std::sin(2 * kPi * 1870 * t) +
                         0.3 * std::sin(2 * kPi * 3110 * t)) *
                        Decay(t, 0.09));
        }
    } else if (r == "explosion") {
        s = Explosion(size, noise);
    } else if (r == "mortar" || r == "artillery") {
        const bool battery = r == "artillery";
        s.assign(int(kRate * (battery ? 1.8 : 0.9)), 0.0);
        const int shots = battery ? 3 : 1;
        for (int k = 0; k < shots; ++k) {
            AddShot(&s, int(kRate * 0.35 * k), battery ? 1.0 : 0.45, noise);
        }
        if (!battery) { // the hollow tonk of the tube
            for (int i = 0; i < int(kRate * 0.3); ++i) {
                const double t = i / kRate;
                s[i] += 0.8 * std::sin(2 * kPi * 210 * t) * Decay(t, 0.06);
            }
        }
    } else if (r == "rocket") {
        const int n = int(kRate * 1.3 * size);
        LowPassRec lp;
        for (int i = 0; i < n; ++i) {
            const double t = i / kRate;
            const double roar = lp.Step(noise->Next(), 900 + 1800 * t / (1.3 * size));
            s.push_back(roar * std::min(1.0, t / 0.05) * Decay(t, 0.6 * size));
        }
        if (size > 1.2) { // a salvo: the launches overlap
            // The later launches are mixed from an untouched copy; reading from s itself would
            // repeat launches already added. They start at 0.18, 0.36 and 0.54 s, and the buffer
            // keeps its length.
            std::vector<double> copy = s;
            for (int k = 1; k < 4; ++k) {
                const int at = int(kRate * 0.18 * k);
                for (size_t i = 0; i + at < s.size(); ++i) s[i + at] += 0.8 * copy[i];
            }
        }
    } else if (r == "sparks") {
        LowPassRec lp;
        for (int i = 0; i < int(kRate * 0.7); ++i) {
            const double t = i / kRate;
            // Noise is spread evenly over -1 to 1, so about one sample in five passes at full
            // level, which gives the crackle.
            const double gate = noise->Next() > 0.6 ? 1.0 : 0.05;
            const double hiss = noise->Next(), low = lp.Step(noise->Next(), 3000);
            s.push_back((hiss - low) * gate * Decay(t, 0.3));
        }
    } else if (r == "ricochet" || r == "clang") {
        const bool whine = r == "ricochet";
        for (int i = 0; i < int(kRate * (whine ? 0.45 : 0.35)); ++i) {
            const double t = i / kRate;
            // Because hz is multiplied by t again, the heard pitch falls twice as fast as this
            // value: 3200 - 4800 * t, or about 1040 Hz at 0.45 s.
            const double hz = whine ? 3200 - 2400 * t : 640;
            double v = std::sin(2 * kPi * hz * t) * Decay(t, whine ? 0.15 : 0.07);
            if (!whine) v += 0.5 * std::sin(2 * kPi * 1530 * t) * Decay(t, 0.05);
            s.push_back(v + noise->Next() * Decay(t, 0.01));
        }
    } else if (r == "tracks") {
        // A larger size lowers both pitch and clatter: size 1 gives 58 Hz and 9 knocks a second,
        // size 2 gives 48 Hz and 7.5.
        s = Engine(kMoveSeconds, 38 + 20 / size, 0.3, 6.0 + 3.0 / size, noise);
    } else if (r == "wheels") {
        s = Engine(kMoveSeconds, 45 + 25 * size, 0.2, 0, noise);
    } else if (r == "motorcycle") {
        s = Engine(kMoveSeconds, 95, 0.25, 0, noise);
    } else if (r == "boat") {
        s = Engine(kMoveSeconds, 52, 0.2, 0, noise);
        LowPassRec lp;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = i / kRate;
            s[i] += 0.9 * lp.Step(noise->Next(), 500) * (0.6 + 0.4 * std::sin(2 * kPi * 1.3 * t));
        }
    } else if (r == "footsteps") {
        s.assign(int(kRate * kMoveSeconds), 0.0);
        for (int k = 0; k < 10; ++k) {
            LowPassRec lp;
            // Odd steps come 10 ms late, for an uneven gait. The last step starts at 2.17 s and
            // ends at 2.26 s, inside the 2.4 s buffer, so the writes below need no bounds check.
            const int at = int(kRate * (0.24 * k + 0.01 * (k % 2)));
            for (int i = 0; i < int(kRate * 0.09); ++i) {
                s[at + i] += lp.Step(noise->Next(), 700) * Decay(i / kRate, 0.025) * 2.5;
            }
        }
    } else if (r == "propeller") {
        s = Engine(kMoveSeconds, 70 / size + 30, 0.15, 0, noise);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] *= 0.7 + 0.3 * std::sin(2 * kPi * 24 * (i / kRate));
    } else if (r == "rotor") {
        s = Engine(kMoveSeconds, 180, 0.1, 0, noise);
        LowPassRec lp;
        for (size_t i = 0; i < s.size(); ++i) {
            const double c = std::fmod(i / kRate * 11.0, 1.0);
            s[i] = 0.3 * s[i] + lp.Step(noise->Next(), 300) * (c < 0.3 ? 3.0 : 0.3);
        }
    } else if (r == "dive") { // an aircraft hit and going down: a falling howl
        LowPassRec lp;
        double phase = 0;
        for (int i = 0; i < int(kRate * 1.6); ++i) {
            const double t = i / kRate;
            // Summing the phase makes the heard pitch exactly 900 - 450 * t, ending near 180 Hz.
            phase += (900 - 450 * t) / kRate;
            s.push_back((0.6 * std::sin(2 * kPi * phase) + 0.5 * lp.Step(noise->Next(), 800)) *
                        std::min(1.0, (1.6 - t) / 0.2));
        }
    } else if (r == "jet" || r == "wind") {
        const bool jet = r == "jet";
        const int n = int(kRate * kMoveSeconds);
        LowPassRec lp, hp;
        for (int i = 0; i < n; ++i) {
            const double t = i / kRate;
            const double x = noise->Next();
            // For the jet, taking the low-passed part away from the same sample leaves what lies
            // above about 600 Hz; the wind keeps what lies below 350 Hz.
            const double band = jet ? x - hp.Step(x, 600) : lp.Step(x, 350);
            const double swell = std::sin(kPi * t / kMoveSeconds);
            double v = band * swell;
            if (jet) v += 0.15 * std::sin(2 * kPi * (2600 - 500 * t) * t) * swell;
            s.push_back(v);
        }
    } else if (r == "hooves") { // cavalry: the four beats of a canter, again and again
        s.assign(int(kRate * kMoveSeconds), 0.0);
        static const double kBeat[4] = {0.0, 0.09, 0.17, 0.24};
        // The 0.4 s margin covers the last beat, which ends 0.30 s into a stride, so the unchecked
        // writes below stay in the buffer. Five strides fit, the last starting at 1.68 s.
        for (double stride = 0; stride + 0.4 < kMoveSeconds; stride += 0.42)
            for (double at : kBeat) {
                LowPassRec lp;
                const int from = int(kRate * (stride + at));
                for (int i = 0; i < int(kRate * 0.06); ++i) {
                    const double t = i / kRate;
                    s[from + i] +=
                        (lp.Step(noise->Next(), 900) * 2.2 + 0.5 * std::sin(2 * kPi * 160 * t)) *
                        Decay(t, 0.018);
                }
            }
    } else if (r == "shot") { // one report of a rifle (small size) up to a heavy gun
        s.assign(int(kRate * (0.2 + 0.6 * size)), 0.0);
        AddShot(&s, 0, size, noise);
    } else if (r == "automatic") { // a burst: machine guns (small size) up to autocannon
        s.assign(int(kRate * (0.5 + 0.8 * size)), 0.0);
        // At size 1 the shots are 0.16 s apart and the sixth starts at 0.8 s; it lasts 0.35 s, so
        // it ends within the 1.3 s buffer.
        const int spacing = int(kRate * (0.06 + 0.1 * size));
        for (int k = 0; k < 6; ++k) AddShot(&s, spacing * k, 0.1 + 0.3 * size, noise);
    } else if (r == "strikes") { // bullets striking round a target: quick cracks and pings
        s.assign(int(kRate * 0.8), 0.0);
        for (int k = 0; k < 7; ++k) {
            const int from = int(kRate * (0.09 * k + 0.02 * (k % 3)));
            const double hz = 1800 + 700 * (k % 4);
            for (int i = 0; i < int(kRate * 0.08) && from + i < int(s.size()); ++i) {
                const double t = i / kRate;
                s[from + i] += noise->Next() * Decay(t, 0.006) +
                               0.4 * std::sin(2 * kPi * hz * t) * Decay(t, 0.02);
            }
        }
    } else if (r == "whoosh") { // fire catching: a rush of air that swells and dies away
        const int n = int(kRate * 1.1);
        LowPassRec lp;
        for (int i = 0; i < n; ++i) {
            const double t = i / kRate;
            const double band = lp.Step(noise->Next(), 500 + 1500 * Decay(t, 0.3));
            s.push_back(band * std::min(1.0, t / 0.12) * Decay(t, 0.35));
        }
    }
    return s;
}

std::vector<int16_t> SynthesiseEffect(const std::string& recipe, double size, uint32_t seed) {
    // The multiplication wraps modulo 2^32 and spreads neighbouring seeds far apart; the added 1
    // makes seed 0 start from state 1.
    NoiseRec noise{seed * 2654435761u + 1};
    const std::vector<double> s = Recipe(recipe, size, &noise);
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    std::vector<int16_t> out(s.size());
    // Engines run under the other sounds of a move, so they are kept quieter than reports.
    static const char* const kContinuous[] = {"tracks",    "wheels", "motorcycle", "boat",
                                              "propeller", "rotor",  "jet",        "wind"};
    double level = 0.8;
    for (const char* c : kContinuous) {
        if (recipe == c) level = 0.45;
    }
    // The loudest sample lands at the chosen level, about 26214 of 32767 for reports and 14745 for
    // engines, so the conversion to 16 bits cannot overflow. An empty or silent buffer gets gain
    // 0, which avoids a division by zero.
    const double gain = peak > 0 ? level / peak : 0;
    for (size_t i = 0; i < s.size(); ++i) out[i] = int16_t(std::lround(s[i] * gain * 32767.0));
    return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    // Chunk names are exactly four characters without a terminator, hence the trailing space in
    // the format tag.
    auto tag = [&b](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own first eight bytes: 4 for the form name, 24 for the format
    // chunk and 8 for the data header make 36. With 1000 samples the data is 2000 bytes and this
    // field 2036.
    PutLe32(&b, 36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    PutLe32(&b, 16);
    PutLe16(&b, 1); // PCM
    PutLe16(&b, 1); // mono
    PutLe32(&b, KIT_SAMPLE_RATE);
    // Bytes per second: one channel of two-byte samples. This must agree with the block size of 2
    // and the 16 bits per sample that follow.
    PutLe32(&b, KIT_SAMPLE_RATE * 2);
    PutLe16(&b, 2);
    PutLe16(&b, 16);
    tag("data");
    PutLe32(&b, dataBytes);
    // The cast keeps the two's complement bits that 16-bit PCM expects, so -1 is stored as 0xFFFF.
    for (int16_t s : samples) PutLe16(&b, uint16_t(s));
    return b;
}
