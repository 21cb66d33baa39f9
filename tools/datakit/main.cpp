// The datakit program: `datakit --out DIR [--data DIR]` writes the whole game folder into DIR
// from the sources in data/ and the kit's drawing code.
#include <cstdio>
#include <cstring>

#include "tools/datakit/products.h"

int main(int argc, char** argv) {
    KitOutput out;
    out.dataDir = KitDefaultDataDir();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out.root = argv[++i];
        } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            out.dataDir = argv[++i];
        } else {
            out.root.clear();
            break;
        }
    }
    if (out.root.empty()) {
        std::fprintf(stderr, "usage: datakit --out DIR [--data DIR]\n");
        return 2;
    }
    WriteGameFolder(out);
    return KitFailed() ? 1 : 0;
}
