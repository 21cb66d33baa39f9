// The help pages "game data/text/help000.txt" .. "help005.txt" that the help screen pages
// through (main, PBEM, game, deployment, editor and map generator help), copied from data/text.
// The game draws only the characters of its fonts, so the kit refuses any other byte.
#include <cstdio>
#include <string>

#include "tools/datakit/products.h"

constexpr int kHelpPages = 6;
// The pager tells page offsets from its end mark 999999; a page file stays far below that.
constexpr size_t kLargestHelpPage = 200000;

static bool HelpTextFits(const std::string& name, const std::string& text) {
    if (text.empty() || text.size() > kLargestHelpPage) {
        KitFail(name + ": empty or longer than " + std::to_string(kLargestHelpPage) + " bytes");
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\r' || c == '\t' || (c >= 32 && c <= 126)) continue;
        KitFail(name + ": byte " + std::to_string(c) + " at offset " + std::to_string(i) +
                " is not printable text");
        return false;
    }
    return true;
}

void WriteHelpPages(const KitOutput& out) {
    for (int kind = 0; kind < kHelpPages; ++kind) {
        char name[32];
        std::snprintf(name, sizeof name, "help%03d.txt", kind);
        std::string text;
        if (!ReadKitSource(out, std::string("text/") + name, &text)) continue;
        if (HelpTextFits(name, text))
            WriteKitText(out, std::string("game data/text/") + name, text);
    }
}
