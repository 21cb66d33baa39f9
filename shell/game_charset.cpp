// The game's character set (see game_charset.h).
#include "shell/game_charset.h"

namespace {

// Both directions search one table of marks first, then pass 32..126 and 160..255 through
// unchanged, so a mark added there serves both.
struct MarkRec {
    int code;
    uint32_t codePoint;
};
constexpr MarkRec kMarks[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x91, 0x2018}, {0x92, 0x2019},
                              {0x93, 0x201C}, {0x94, 0x201D}, {0x96, 0x2013}, {0x97, 0x2014}};

} // namespace

uint32_t GameCharToCodePoint(int code) {
    for (const MarkRec& m : kMarks)
        if (m.code == code) return m.codePoint;
    if ((code >= 32 && code <= 126) || (code >= 160 && code <= 255)) return uint32_t(code);
    return 0;
}

int CodePointToGameChar(uint32_t codePoint) {
    for (const MarkRec& m : kMarks)
        if (m.codePoint == codePoint) return m.code;
    // Code point 0x85 fails this test and gives -1, although game code 0x85 exists: that one is
    // reached from 0x2026.
    if ((codePoint >= 32 && codePoint <= 126) || (codePoint >= 160 && codePoint <= 255))
        return int(codePoint);
    return -1;
}
