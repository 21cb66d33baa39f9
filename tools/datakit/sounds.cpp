// The sound list "game data/sounds/sounds.ini" and the effects it names, synthesised from the
// catalogue data/sounds/effects.txt (number, file, recipe, size), and the music tracks of
// data/sounds/music.txt.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/datakit/music.h"
#include "tools/datakit/nation_table.h"
#include "tools/datakit/products.h"
#include "tools/datakit/sound_synth.h"

// The sounds folder is the kit's alone: a sound an older catalogue named goes with it.
static void RemoveUnlistedSounds(const KitOutput& out, const std::string& list) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::path(out.root) / "game data/sounds";
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".wav" && list.find("=" + name + "\n") == std::string::npos)
            fs::remove(e.path(), error);
    }
}

void WriteSounds(const KitOutput& out) {
    std::string catalogue;
    if (!ReadKitSource(out, "sounds/effects.txt", &catalogue)) return;
    std::string list = "[soundeffects]\n";
    for (const std::vector<std::string>& tokens : SplitKitSource(catalogue)) {
        char* end = nullptr;
        const long number = std::strtol(tokens[0].c_str(), &end, 10);
        if (tokens.size() < 4 || *end != '\0' || number < 0 || number > 255) {
            KitFail("effects.txt: bad line starting \"" + tokens[0] + "\"");
            continue;
        }
        const std::vector<int16_t> samples =
            SynthesiseEffect(tokens[2], std::atof(tokens[3].c_str()), uint32_t(number));
        if (samples.empty()) {
            KitFail("effects.txt: sound " + tokens[0] + " has no recipe " + tokens[2]);
            continue;
        }
        WriteKitFile(out, "game data/sounds/" + tokens[1], EncodeWav(samples));
        char key[16];
        std::snprintf(key, sizeof key, "sound%03ld", number);
        list += std::string(key) + "=" + tokens[1] + "\n";
    }
    list += "\n[soundtracks]\n";
    WriteMusicTracks(out, &list);
    WriteKitText(out, "game data/sounds/sounds.ini", list);
    RemoveUnlistedSounds(out, list);
}
