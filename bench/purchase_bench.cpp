// Speed of the purchase screen's rebuild: the side's order-of-battle file read afresh, the table of
// types available at the date, and the listing of a class group filtered and sorted over a file
// whose 999 templates are all in use (the kit's templates repeated to fill the empty slots).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "bench/bench_state.h"
#include "frontend/formation_templates.h"
#include "frontend/template_listing.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"

namespace {

constexpr int kNation = 12;

bool TemplateUsed(const uint8_t* file, int f) {
    return file[OOB_TEMPLATE_NAME + f * OOB_NAME_LENGTH] != 0;
}

// Copies every field of template from into template to.
void CopyTemplate(uint8_t* file, int from, int to) {
    std::memcpy(file + OOB_TEMPLATE_NAME + to * OOB_NAME_LENGTH,
                file + OOB_TEMPLATE_NAME + from * OOB_NAME_LENGTH, OOB_NAME_LENGTH);
    for (int base : {OOB_TEMPLATE_NATION, OOB_TEMPLATE_FIRST_YEAR, OOB_TEMPLATE_LAST_YEAR,
                     OOB_TEMPLATE_GROUP, OOB_TEMPLATE_TYPE, OOB_TEMPLATE_FIRST_MONTH,
                     OOB_TEMPLATE_LAST_MONTH, OOB_TEMPLATE_EXP_MOD, OOB_TEMPLATE_MORALE_MOD})
        file[base + to] = file[base + from];
    const int row = OOB_TEMPLATE_ENTRIES * 2;
    std::memcpy(file + OOB_TEMPLATE_ENTRY + to * row, file + OOB_TEMPLATE_ENTRY + from * row, row);
}

// The kit's file with its templates repeated into every empty slot, written in place of the link.
bool WriteFullFile(const std::string& root) {
    char name[64];
    std::snprintf(name, sizeof name, "/game data/oobs/obat%.3d.obf", kNation);
    const std::string path = root + name;
    std::vector<uint8_t> file(OOB_FILE_BYTES);
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    const size_t n = std::fread(file.data(), 1, file.size(), in);
    std::fclose(in);
    if (n < static_cast<size_t>(OOB_TEMPLATE_ENTRY)) return false;
    std::vector<int> used;
    for (int f = 1; f < OOB_TEMPLATES; ++f)
        if (TemplateUsed(file.data(), f)) used.push_back(f);
    if (used.empty()) return false;
    size_t next = 0;
    for (int f = 1; f < OOB_TEMPLATES; ++f)
        if (!TemplateUsed(file.data(), f)) CopyTemplate(file.data(), used[next++ % used.size()], f);
    std::error_code ignored;
    std::filesystem::remove(path, ignored); // a hard link to the kit's own file
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && ok;
}

void BM_PurchaseRebuild(benchmark::State& state) {
    BenchFolder folder("purchase", true);
    if (!folder.Ready() || !WriteFullFile(folder.root)) {
        state.SkipWithError("no game folder");
        return;
    }
    ClearGameTables();
    gScenario.nation[0] = kNation;
    gScenario.month = 6;
    gScenario.year = 85;
    gScenario.mission[0] = MISSION_ADVANCE;
    int16_t listed[OOB_TEMPLATES];
    int count = 0;
    for (auto _ : state) {
        gOobLoaded = -1; // read afresh, as a new purchase does
        if (!LoadOobFile(kNation)) {
            state.SkipWithError("file not read");
            break;
        }
        BuildAvailableTypeTable(0);
        count = ListPurchaseTemplates(0, GROUP_INFANTRY, listed);
        benchmark::DoNotOptimize(count);
    }
    state.counters["listed"] = count;
    gOobLoaded = -1;
    ClearGameTables();
}
BENCHMARK(BM_PurchaseRebuild)->Unit(benchmark::kMillisecond);

} // namespace
