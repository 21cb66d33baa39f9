// The music tracks of the game folder, synthesised from the phrases of data/sounds/music.txt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/kit_output.h"

// One track: its number, file, and the samples (mono, KIT_SAMPLE_RATE).
struct KitMusicTrackRec {
    int number;
    std::string file;
    std::vector<int16_t> samples;
};

// The tracks of the catalogue text; a bad line is reported (KitFail) and its track left out.
std::vector<KitMusicTrackRec> SynthesiseMusic(const std::string& catalogue);
// Writes every track and appends its "trackNN=file" line to the sound list.
void WriteMusicTracks(const KitOutput& out, std::string* list);
