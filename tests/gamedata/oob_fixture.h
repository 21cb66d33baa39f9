// Test helpers for order-of-battle files: an image laid out by oob_layout.h with setters for the
// fields the tests use, written into a game folder, and a reset of the resident file (with the
// damaged files already named) and both type caches.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "tests/fixtures/temp_folder.h"

namespace oob_fixture {

struct OobImage {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(OOB_FILE_BYTES, 0);

    void Byte(int base, int index, uint8_t value, int width = 1, int element = 0) {
        bytes[base + index * width + element] = value;
    }
    void Word(int base, int index, int16_t value) {
        bytes[base + 2 * index] = static_cast<uint8_t>(value & 0xFF);
        bytes[base + 2 * index + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
    void Name(int base, int index, const char* name) {
        uint8_t* field = &bytes[base + index * OOB_NAME_LENGTH];
        std::memset(field, 0, OOB_NAME_LENGTH);
        std::memcpy(field, name, std::min<size_t>(std::strlen(name), OOB_NAME_LENGTH));
    }
    // A unit type of the class with a name, one weapon in slot 0 (0 none) and its HE/AP rounds.
    void Type(int t, uint8_t unitClass, const char* name, uint8_t weapon = 0, uint8_t he = 0,
              uint8_t ap = 0) {
        Name(OOB_TYPE_NAME, t, name);
        Byte(OOB_TYPE_CLASS, t, unitClass);
        Byte(OOB_TYPE_WEAPON, t, weapon, 4, 0);
        Byte(OOB_TYPE_AMMO, t, he, 8, 0);
        Byte(OOB_TYPE_AMMO, t, ap, 8, 1);
    }
    void Weapon(int w, const char* name, uint8_t weaponClass, uint8_t range, uint8_t warhead) {
        Name(OOB_WEAPON_NAME, w, name);
        Byte(OOB_WEAPON_CLASS, w, weaponClass);
        Byte(OOB_WEAPON_RANGE, w, range);
        Byte(OOB_WEAPON_WARHEAD, w, warhead);
    }
};

inline std::string OobPath(const std::string& root, int nation) {
    char name[40];
    std::snprintf(name, sizeof name, "/game data/oobs/obat%.3d.obf", nation);
    return root + name;
}

// Writes the first `size` bytes of the image (zero-padded past its end) as the nation's file.
inline void WriteOob(const std::string& root, int nation, const OobImage& image,
                     size_t size = OOB_FILE_BYTES) {
    std::string path = OobPath(root, nation);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<uint8_t> bytes = image.bytes;
    bytes.resize(size, 0);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
}

inline void ResetOobState() {
    gOobLoaded = -1;
    std::memset(gOobBuffer, 0, sizeof gOobBuffer);
    std::memset(gOobDamageReported, 0, sizeof gOobDamageReported);
    std::memset(gUnitTypeCache, 0, sizeof gUnitTypeCache);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
}

} // namespace oob_fixture
