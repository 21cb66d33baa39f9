// The order-of-battle files and the sets of them: the factory set "game data/oobs/default oobs"
// (a copy of every nation's file), an empty "custom oobs" for the player's sets, and the files the
// game reads, "game data/oobs/obat%03d.obf". A file the game reads is written again only while it
// still equals the factory set of the previous run (or there was none), so a rebuild keeps a set
// the player installed with the launcher.
#include <string>

#include "tools/datakit/oob_compile.h"
#include "tools/datakit/products.h"

static std::string FactorySetFileName(int nation) {
    const std::string live = OobFileName(nation); // "game data/oobs/obatNNN.obf"
    const size_t slash = live.rfind('/');
    return live.substr(0, slash) + "/default oobs" + live.substr(slash);
}

void WriteOobSets(const KitOutput& out) {
    for (int nation = OOB_FIRST_NATION; nation <= OOB_LAST_NATION; ++nation) {
        const std::vector<uint8_t>* image = KitOobImage(out, nation);
        if (image == nullptr) continue;
        const std::string live = OobFileName(nation);
        const std::string factory = FactorySetFileName(nation);
        const std::vector<uint8_t> installed = ReadFileBytes(out.root + "/" + live);
        const std::vector<uint8_t> previous = ReadFileBytes(out.root + "/" + factory);
        if (installed.empty() || previous.empty() || installed == previous) {
            WriteKitFile(out, live, *image);
        }
        WriteKitFile(out, factory, *image);
    }
    MakeKitFolder(out, "game data/oobs/custom oobs");
}
