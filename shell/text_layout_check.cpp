// The text fit check: the texts whole on each window, kept with the pixels they left, so that a
// later text can tell a text it runs into from one already drawn over.
#include "shell/text_layout_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

struct LiveTextRec {
    VfxWindow window;
    TextBoxRec box; // window coordinates, the part drawn
    std::string text;
    int x, y; // where the ink starts, for the messages
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> ink; // per pixel of the box: 1 where the text's glyphs drew
    unsigned frame;           // the frame it was drawn in
    bool sharesInk = false;   // the text being drawn may change some of its pixels
};

constexpr size_t LIVE_TEXTS_BEFORE_PRUNING = 512;
// A text's ink may reach this many rows into the line above or below it (descenders and the
// shadow do); texts that share more rows are on one line and keep this many columns apart.
constexpr int ROWS_SHARED_MOST = 2;
constexpr int COLUMNS_APART_LEAST = 2;
// A text is under something drawn later when a band of this many of its ink columns, or rows,
// side by side still shows it whole and this many of its ink columns or rows no longer do.
constexpr int COLUMNS_SHOWN_LEAST = 3;
constexpr int ROWS_SHOWN_LEAST = 2;
constexpr int LINES_COVERED_LEAST = 3;

bool gOn = false;
bool gToStderr = false;
std::vector<LiveTextRec> gLive;
std::vector<std::string> gFaults;
std::set<std::string> gFaultsSeen;
bool gPending = false;
unsigned gFrame = 0; // frames presented since the check started
LiveTextRec gPendingText;
std::vector<uint8_t> gPendingBefore; // the pixels of the pending text's box before it drew

bool Empty(const TextBoxRec& b) {
    return b.x0 >= b.x1 || b.y0 >= b.y1;
}

TextBoxRec Intersect(const TextBoxRec& a, const TextBoxRec& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool Inside(const TextBoxRec& inner, const TextBoxRec& outer) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 &&
           inner.y1 <= outer.y1;
}

TextBoxRec Moved(const TextBoxRec& b, int dx, int dy) {
    return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}

// The window's pixels in the box (which lies inside the window).
std::vector<uint8_t> PixelsOf(VfxWindow window, const TextBoxRec& box) {
    int width = 0, height = 0, pitch = 0;
    const uint8_t* pixels = VfxWindowPixels(window, &width, &height, &pitch);
    std::vector<uint8_t> out;
    if (!pixels) return out;
    for (int y = box.y0; y < box.y1; ++y)
        out.insert(out.end(), pixels + y * pitch + box.x0, pixels + y * pitch + box.x1);
    return out;
}

void Fault(const std::string& message) {
    if (!gFaultsSeen.insert(message).second) return;
    gFaults.push_back(message);
    if (gToStderr) std::fprintf(stderr, "korvan: texts: %s\n", message.c_str());
}

std::string Trimmed(const std::string& text) {
    const size_t end = text.find_last_not_of(" \n");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Quoted(const std::string& text, int x, int y) {
    std::string shown;
    for (char c : text) shown += (c == '\n') ? ' ' : c;
    return "\"" + shown + "\" at " + std::to_string(x) + "," + std::to_string(y);
}

// Whether two texts' ink boxes crowd each other by the rule above.
bool Crowded(const TextBoxRec& a, const TextBoxRec& b) {
    const int rowsShared = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    if (rowsShared <= ROWS_SHARED_MOST) return false;
    const int gap = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);
    return gap < COLUMNS_APART_LEAST;
}

enum class Cover { Whole, Partly, Gone };

// How much of a text still shows: whole; gone (its ink overdrawn in every column but a few, as a
// wipe or a redraw of its panel does); or partly, where a shape, button, line or panel drawn
// since covers some of its columns and leaves others showing.
// The longest run of lines (columns or rows of the box) side by side that hold ink and of which
// no pixel changed, and the number of inked lines with a changed ink pixel.
struct LineRunRec {
    int longestRun = 0, covered = 0, run = 0;
    void Add(bool inked, bool inkChanged, bool changed) {
        if (!inked) return;
        if (inkChanged) {
            ++covered;
            run = 0;
        } else if (!changed) {
            longestRun = std::max(longestRun, ++run);
        }
    }
    bool PartlyCovered(int runLeast) const {
        return longestRun >= runLeast && covered >= LINES_COVERED_LEAST;
    }
};

Cover CoverOf(const LiveTextRec& t) {
    const std::vector<uint8_t> now = PixelsOf(t.window, t.box);
    if (now == t.pixels) return Cover::Whole;
    if (now.size() != t.pixels.size() || t.ink.size() != t.pixels.size()) return Cover::Gone;
    const int width = t.box.x1 - t.box.x0, height = t.box.y1 - t.box.y0;
    // A line of the box still shows the text when none of its pixels changed, background
    // included: a glyph or shadow pixel that a redraw happens to paint in its own colour is no
    // sign of it. What still shows must be a band of lines side by side, as a picture over one
    // end or one edge of the text leaves it; single lines are what a redraw leaves by chance.
    auto scan = [&](int lines, int length, int lineStep, int pixelStep) {
        LineRunRec r;
        for (int l = 0; l < lines; ++l) {
            bool inked = false, inkChanged = false, changed = false;
            for (int k = 0; k < length; ++k) {
                const size_t i = size_t(l * lineStep + k * pixelStep);
                const bool differs = now[i] != t.pixels[i];
                changed |= differs;
                if (!t.ink[i]) continue;
                inked = true;
                inkChanged |= differs;
            }
            r.Add(inked, inkChanged, changed);
        }
        return r;
    };
    const LineRunRec columns = scan(width, height, 1, width);
    const LineRunRec rows = scan(height, width, width, 1);
    if (columns.covered == 0) return Cover::Whole; // only its background changed
    return columns.PartlyCovered(COLUMNS_SHOWN_LEAST) || rows.PartlyCovered(ROWS_SHOWN_LEAST)
               ? Cover::Partly
               : Cover::Gone;
}

// A text something drew over in the frame it was drawn in: a person never saw it whole. Drawn
// over in a later frame, it gave way to what came next (a pop-up, an animation, a redraw).
void FaultIfCovered(const LiveTextRec& t, Cover cover) {
    if (cover != Cover::Partly || t.frame != gFrame) return;
    Fault(Quoted(t.text, t.x, t.y) + " lies partly under something drawn after it");
}

// Drops the texts drawn over since, in part or whole.
void DropCoveredTexts() {
    for (size_t k = 0; k < gLive.size();) {
        const Cover cover = CoverOf(gLive[k]);
        if (cover == Cover::Whole) {
            ++k;
            continue;
        }
        FaultIfCovered(gLive[k], cover);
        gLive.erase(gLive.begin() + (long)k);
    }
}

} // namespace

void CheckTextsStillShow() {
    if (!gOn) return;
    DropCoveredTexts();
    ++gFrame;
}

void StartTextLayoutCheck(bool toStderr) {
    gOn = true;
    gToStderr = toStderr;
    gLive.clear();
    gFaults.clear();
    gFaultsSeen.clear();
    gPending = false;
}

void StopTextLayoutCheck() {
    gOn = false;
    gLive.clear();
    gPending = false;
}

bool TextLayoutCheckOn() {
    return gOn;
}

const std::vector<std::string>& TextLayoutFaults() {
    return gFaults;
}

void CheckTextBeforeDraw(VfxPane pane, const TextBoxRec& ink, const TextBoxRec& back,
                         const char* text, bool continued) {
    gPending = false;
    if (!gOn || !pane || !text || Empty(ink)) return;
    int width = 0, height = 0, pitch = 0;
    if (!VfxWindowPixels(pane->window, &width, &height, &pitch)) return;
    const TextBoxRec paneBox = Intersect({pane->left, pane->top, pane->right + 1, pane->bottom + 1},
                                         {0, 0, width, height});
    const TextBoxRec inkBox = Moved(ink, pane->left, pane->top);
    const TextBoxRec backBox = Moved(back, pane->left, pane->top);
    if (!Inside(inkBox, paneBox))
        Fault(Quoted(text, inkBox.x0, inkBox.y0) + " runs past the edge of its pane " +
              std::to_string(paneBox.x0) + "," + std::to_string(paneBox.y0) + "-" +
              std::to_string(paneBox.x1 - 1) + "," + std::to_string(paneBox.y1 - 1));
    // Only what the draw clip lets through is drawn; a redraw of a strip draws a text in part.
    TextBoxRec drawn = Intersect(inkBox, paneBox);
    const VfxClipRec clip = VfxSetDrawClip({0, 0, 0, 0, 0});
    VfxSetDrawClip(clip);
    if (clip.window == pane->window) drawn = Intersect(drawn, {clip.x0, clip.y0, clip.x1, clip.y1});
    if (Empty(drawn)) return;

    if (gLive.size() > LIVE_TEXTS_BEFORE_PRUNING) DropCoveredTexts();
    std::vector<uint8_t> inherited;
    for (size_t k = 0; k < gLive.size();) {
        const LiveTextRec& old = gLive[k];
        // Text printed on at the cursor is the same text as the one it follows.
        const bool followed = continued && k + 1 == gLive.size();
        if (old.window != pane->window || !Crowded(old.box, drawn)) {
            // Close enough to share a row or two of ink, as the rule lets it: what the new text
            // draws there is no cover.
            if (old.window == pane->window && !Empty(Intersect(old.box, drawn))) {
                if (const Cover cover = CoverOf(old); cover != Cover::Whole) {
                    FaultIfCovered(old, cover);
                    gLive.erase(gLive.begin() + (long)k);
                    continue;
                }
                gLive[k].sharesInk = true;
            }
            ++k;
            continue;
        }
        // Drawn over since: gone, even should the same pixels come back.
        if (const Cover cover = CoverOf(old); cover != Cover::Whole) {
            FaultIfCovered(old, cover);
            gLive.erase(gLive.begin() + (long)k);
            continue;
        }
        // The same text, or one that goes on from it, drawn again where it stands replaces it.
        // Its ink may start a row or two higher or lower (a typed letter with a taller stem).
        const bool again =
            old.x == inkBox.x0 && std::abs(old.y - inkBox.y0) <= ROWS_SHARED_MOST &&
            std::string(text).compare(0, Trimmed(old.text).size(), Trimmed(old.text)) == 0;
        const bool replaced = again || (!Empty(back) && Inside(old.box, backBox));
        if (followed && !replaced) {
            ++k;
            continue;
        }
        if (!replaced)
            Fault(Quoted(text, inkBox.x0, inkBox.y0) + " runs into " +
                  Quoted(old.text, old.x, old.y));
        // Drawn again over itself, a text changes no pixel: its glyphs are where they were.
        if (again && old.box.x0 == drawn.x0 && old.box.y0 == drawn.y0 && old.box.x1 == drawn.x1 &&
            old.box.y1 == drawn.y1)
            inherited = old.ink;
        if (replaced || !Empty(Intersect(old.box, drawn)))
            gLive.erase(gLive.begin() + (long)k);
        else
            ++k;
    }
    gPendingText = {pane->window,         drawn, text, inkBox.x0, inkBox.y0, {},
                    std::move(inherited), gFrame};
    gPendingBefore = PixelsOf(pane->window, drawn);
    gPending = true;
}

void NoteTextDrawn() {
    if (!gOn || !gPending) return;
    gPending = false;
    gPendingText.pixels = PixelsOf(gPendingText.window, gPendingText.box);
    for (LiveTextRec& t : gLive)
        if (t.sharesInk) {
            t.sharesInk = false;
            t.pixels = PixelsOf(t.window, t.box);
        }
    std::vector<uint8_t>& ink = gPendingText.ink;
    if (gPendingBefore.size() == gPendingText.pixels.size()) {
        std::vector<uint8_t> drew(gPendingBefore.size(), 0);
        bool any = false;
        for (size_t i = 0; i < drew.size(); ++i)
            any |= (drew[i] = gPendingBefore[i] != gPendingText.pixels[i]) != 0;
        if (any || ink.size() != drew.size()) ink = std::move(drew);
    }
    gLive.push_back(std::move(gPendingText));
}
