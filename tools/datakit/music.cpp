// Music: each note a soft tone of a few harmonics with its own attack and fade, chords summed, the
// phrase played again until the track is long enough, then the whole brought to a level well
// below the effects, so that the battle's sounds stay on top.
#include "tools/datakit/music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tools/datakit/nation_table.h"
#include "tools/datakit/sound_synth.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kRate = KIT_SAMPLE_RATE;
constexpr double kMusicLevel = 0.3; // peak, as a share of full scale
// Caps both the seconds a track line may ask for and the length Render reaches by repeating the
// phrase.
constexpr double kLongestSeconds = 120;

struct NoteRec {
    std::vector<double> hz; // empty: a rest
    double beats;
};

// A pitch such as C4, Fs3 (F sharp: "#" would start a comment) or Bb2 in hertz; 0 when it is not
// one.
double PitchHz(const std::string& p) {
    static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (p.size() < 2 || p[0] < 'A' || p[0] > 'G') return 0;
    int semitone = kSteps[p[0] - 'A'];
    size_t at = 1;
    if (p[at] == 's')
        semitone++, at++;
    else if (p[at] == 'b')
        semitone--, at++;
    // Exactly one octave digit must be left after the letter and accidental, so "Cs" and "C10"
    // both give 0.
    if (at + 1 != p.size() || p[at] < '0' || p[at] > '8') return 0;
    // Octave 4 starts at 60, and A4 gives 69, the 440 Hz reference. Bb2 gives 12 * 3 + 10 = 46,
    // about 116.5 Hz.
    const int midi = 12 * (p[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Splits a token such as "C4+E4+G4:2" into its chord and its beats; one bad pitch rejects the
// whole token.
bool ParseNote(const std::string& token, NoteRec* note) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) return false;
    char* end = nullptr;
    note->beats = std::strtod(token.c_str() + colon + 1, &end);
    // Trailing characters fail here, and so does a missing number, which strtod reads as 0.
    if (*end != '\0' || note->beats <= 0 || note->beats > 16) return false;
    note->hz.clear();
    const std::string pitches = token.substr(0, colon);
    if (pitches == "R") return true;
    // The <= visits the empty piece after a final "+", so "C4+:1" is rejected, as is a token with
    // no pitch at all.
    for (size_t from = 0; from <= pitches.size();) {
        size_t plus = pitches.find('+', from);
        if (plus == std::string::npos) plus = pitches.size();
        const double hz = PitchHz(pitches.substr(from, plus - from));
        if (hz <= 0) return false;
        note->hz.push_back(hz);
        from = plus + 1;
    }
    return true;
}

// Adds a note of the length at the sample position.
void AddNote(std::vector<double>* s, size_t at, double hz, double seconds) {
    const size_t n = size_t(kRate * (seconds + 0.3)); // a short ring after the note
    if (s->size() < at + n) s->resize(at + n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = i / kRate;
        // The 20 ms rise keeps the note from starting with a click.
        const double attack = std::min(1.0, t / 0.02);
        const double body = t < seconds ? std::exp(-t / (0.8 + seconds)) : 0;
        // The ring starts from the level the body has reached at the note's end, so there is no
        // jump, and falls to about 2% by the end of its 0.3 s.
        const double ring =
            t < seconds ? 1.0
                        : std::exp(-(t - seconds) / 0.08) * std::exp(-seconds / (0.8 + seconds));
        const double level = attack * (t < seconds ? body : ring);
        // Higher notes are made quieter by the divisor below: one at 800 Hz gets half the weight.
        const double w = 2 * kPi * hz * t;
        (*s)[at + i] += level * (std::sin(w) + 0.35 * std::sin(2 * w) + 0.12 * std::sin(3 * w)) /
                        (1 + hz / 800);
    }
}

std::vector<int16_t> Render(const std::vector<NoteRec>& phrase, double bpm, double seconds) {
    double phraseBeats = 0;
    for (const NoteRec& n : phrase) phraseBeats += n.beats;
    const double beat = 60.0 / bpm;
    std::vector<double> s;
    double t = 0;
    // Only whole phrases are played: a 4 s phrase asked to fill 10 s plays three times, 12 s in
    // all. The loop ends because every parsed note has positive beats and finish turns empty
    // phrases away.
    while (t < seconds && t + phraseBeats * beat <= kLongestSeconds) {
        for (const NoteRec& n : phrase) {
            // Sounding for 95% of its beats separates a note from the next, while the start times
            // keep the full beat.
            for (double hz : n.hz) AddNote(&s, size_t(t * kRate), hz, n.beats * beat * 0.95);
            t += n.beats * beat;
        }
    }
    // Gives closing rests their time and leaves room for the last ring.
    s.resize(size_t(t * kRate) + size_t(kRate * 0.3), 0.0);
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    std::vector<int16_t> out(s.size());
    // A phrase of rests alone has no peak and stays silent instead of dividing by zero.
    const double gain = peak > 0 ? kMusicLevel / peak : 0;
    for (size_t i = 0; i < s.size(); ++i) out[i] = int16_t(std::lround(s[i] * gain * 32767.0));
    return out;
}

} // namespace

std::vector<KitMusicTrackRec> SynthesiseMusic(const std::string& catalogue) {
    std::vector<KitMusicTrackRec> tracks;
    struct Pending {
        int number = -1;
        std::string file;
        double bpm = 0, seconds = 0;
        std::vector<NoteRec> phrase;
    } p;
    // Stores the open track, if there is one, and clears it; number -1 means none is open.
    auto finish = [&] {
        if (p.number < 0) return;
        if (p.phrase.empty())
            KitFail("music.txt: track " + std::to_string(p.number) + " is empty");
        else
            tracks.push_back({p.number, p.file, Render(p.phrase, p.bpm, p.seconds)});
        p = Pending{};
    };
    for (const std::vector<std::string>& tokens : SplitKitSource(catalogue)) {
        if (tokens[0] == "track") {
            // Closes the previous track before the new line is checked, so a bad line cannot lose
            // it.
            finish();
            if (tokens.size() != 5) {
                KitFail("music.txt: a track line needs number, file, beats a minute and seconds");
                continue;
            }
            p.number = std::atoi(tokens[1].c_str());
            p.file = tokens[2];
            p.bpm = std::atof(tokens[3].c_str());
            p.seconds = std::atof(tokens[4].c_str());
            if (p.number < 0 || p.number > 9 || p.bpm < 30 || p.bpm > 240 || p.seconds <= 0 ||
                p.seconds > kLongestSeconds) {
                KitFail("music.txt: bad track line for " + tokens[2]);
                // With no track open, the notes that follow are reported instead of being added to
                // one.
                p = Pending{};
            }
            continue;
        }
        for (const std::string& token : tokens) {
            NoteRec note;
            // A bad note is reported and skipped; the track keeps its other notes.
            if (p.number < 0 || !ParseNote(token, &note)) {
                KitFail("music.txt: bad note \"" + token + "\"");
                continue;
            }
            p.phrase.push_back(note);
        }
    }
    // No further track line comes to close the last track.
    finish();
    return tracks;
}

void WriteMusicTracks(const KitOutput& out, std::string* list) {
    std::string catalogue;
    if (!ReadKitSource(out, "sounds/music.txt", &catalogue)) return;
    for (const KitMusicTrackRec& track : SynthesiseMusic(catalogue)) {
        WriteKitFile(out, "game data/sounds/" + track.file, EncodeWav(track.samples));
        char key[16];
        std::snprintf(key, sizeof key, "track%02d", track.number);
        *list += std::string(key) + "=" + track.file + "\n";
    }
}
