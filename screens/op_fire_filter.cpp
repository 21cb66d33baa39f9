// The op-fire filters and their presets file (see op_fire_filter.h). The presets are read and
// written through the ini model in one load and one atomic save, so a failed write leaves the old
// file as it was.
#include "screens/op_fire_filter.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gamedata/game_state.h"
#include "platform/ini/ini.h"

// Keeps each unit's op-fire filter as a packed record laid over its bytes in gExtraBlock, and
// moves standard filters between such records and the ini file. One key table drives both reading
// and writing, addressing fields by byte offset. Reading fills only the caller's record; nothing
// reaches a unit until the caller assigns it through OpFireFilterOf.
static_assert(sizeof(OpFireFilterRec) == OP_FIRE_FILTER_BYTES);

OpFireFilterRec& OpFireFilterOf(int16_t unit) {
    const int16_t slot = unit >= 0 && unit < MAX_UNITS ? unit : 0;
    // A reference into the block itself, so assigning to it changes the unit's filter at once.
    return *reinterpret_cast<OpFireFilterRec*>(gExtraBlock.opFireFilter[slot]);
}

bool HasOverwatchHex(const OpFireFilterRec& filter) {
    return filter.overwatchX >= 1 && filter.overwatchY >= 1;
}

void ResetOpFireFilter(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    OpFireFilterRec& f = OpFireFilterOf(unit);
    // Clears the 18 bytes before reserved.
    std::memset(&f, 0, offsetof(OpFireFilterRec, reserved));
    f.overwatchX = f.overwatchY = -1;
}

void ResetAllOpFireFilters() {
    for (int16_t u = 0; u < MAX_UNITS; ++u) ResetOpFireFilter(u);
}

// One keyed field of the presets file: its key, where it lives, whether it is a flag, its default.
struct PresetKeyRec {
    const char* key;
    size_t offset;
    bool flag;
    int defaultValue;
};

// Entries must name one-byte fields, since each is read and written as a single byte. A key added
// here is both loaded and saved.
static constexpr PresetKeyRec kPresetKeys[] = {
    {"AFVArmourMin", offsetof(OpFireFilterRec, afvArmourMin), false, 0},
    {"AFVArmourMax", offsetof(OpFireFilterRec, afvArmourMax), false, 255},
    {"AFVEngagementRange", offsetof(OpFireFilterRec, afvRange), false, 66},
    {"InfEngagementRange", offsetof(OpFireFilterRec, infRange), false, 9},
    {"SoftVehicleEngagementRange", offsetof(OpFireFilterRec, softRange), false, 11},
    {"ATGEngagementRange", offsetof(OpFireFilterRec, atgRange), false, 0},
    {"CircleEngageAFV", offsetof(OpFireFilterRec, circleAfv), true, 0},
    {"CircleEngageInfantry", offsetof(OpFireFilterRec, circleInf), true, 0},
    {"CircleEngageSoftVehicles", offsetof(OpFireFilterRec, circleSoft), true, 0},
    {"CircleEngageATG", offsetof(OpFireFilterRec, circleAtg), true, 0},
    {"AAAHold", offsetof(OpFireFilterRec, aaaHold), true, 0},
};

static std::string PresetSection(int n) {
    return "opfire" + std::to_string(n);
}

void ReadOpFirePreset(int n, OpFireFilterRec* rec) {
    if (n < 1 || n > 3 || !rec) return;
    ini::IniFile file;
    ini::LoadIni(OPFIRE_PRESET_FILE, &file);
    const std::string section = PresetSection(n);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(rec);
    for (const PresetKeyRec& k : kPresetKeys) {
        const int value = ini::ReadIntWhole(file, section.c_str(), k.key, k.defaultValue);
        // A plain 300 is stored as 44 (300 - 256), and a flag of 2 as 0.
        bytes[k.offset] = k.flag ? (value == 1 ? 1 : 0) : static_cast<uint8_t>(value & 0xFF);
    }
    // A standard filter carries no place on the map, and loading one does not switch filtering on.
    rec->circleRadius = 0;
    rec->overwatchX = rec->overwatchY = -1;
    rec->active = 0;
}

bool WriteOpFirePreset(int n, const OpFireFilterRec& rec) {
    if (n < 1 || n > 3) return false;
    ini::IniFile file;
    // Loaded first so that the sections of the other standard filters are saved back along with
    // this one.
    ini::LoadIni(OPFIRE_PRESET_FILE, &file);
    const std::string section = PresetSection(n);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&rec);
    for (const PresetKeyRec& k : kPresetKeys) {
        const int value = k.flag ? (bytes[k.offset] ? 1 : 0) : bytes[k.offset];
        ini::SetIniValue(&file, section.c_str(), k.key, std::to_string(value));
    }
    return ini::SaveIni(OPFIRE_PRESET_FILE, file);
}
