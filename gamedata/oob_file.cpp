// The resident order-of-battle file. A file is read into a staging copy first, so a failed read
// leaves the resident file and gOobLoaded as they were; callers then carry on with what is
// resident.
#include "gamedata/oob_file.h"

#include <cstdio>
#include <cstring>

#include "gamedata/data_paths.h"
#include "shell/error_box.h"

int16_t gOobLoaded = -1;
uint8_t gOobBuffer[OOB_FILE_BYTES];
bool gOobDamageReported[OOB_NATIONS];

static uint8_t sStaging[OOB_FILE_BYTES];

// Says once per nation and run that its file is damaged: a caller may ask for it again and again.
static void ReportDamagedFile(int nation, const char* path, int32_t size) {
    if (gOobDamageReported[nation]) return;
    gOobDamageReported[nation] = true;
    char text[200];
    std::snprintf(text, sizeof text,
                  "The order of battle file %s is damaged: it has %d bytes, %d to %d expected.",
                  path, static_cast<int>(size), OOB_MIN_FILE_BYTES, OOB_FILE_BYTES);
    ShowErrorBox("Damaged File", text);
}

uint8_t* LoadOobFile(int nation) {
    if (nation == gOobLoaded && nation >= 0) return gOobBuffer;
    if (nation < 0 || nation >= OOB_NATIONS) return nullptr;

    char path[40];
    std::snprintf(path, sizeof path, "game data/oobs/obat%.3d.obf", nation);
    int32_t size = GetDataFileSize(path);
    if (size < 0) return nullptr; // missing
    if (size < OOB_MIN_FILE_BYTES || size > OOB_FILE_BYTES) {
        ReportDamagedFile(nation, path, size);
        return nullptr;
    }
    std::memset(sStaging, 0, sizeof sStaging);
    if (!ReadFileToBuffer(path, sStaging, sizeof sStaging)) return nullptr;
    std::memcpy(gOobBuffer, sStaging, sizeof gOobBuffer);
    gOobLoaded = static_cast<int16_t>(nation);
    return gOobBuffer;
}
