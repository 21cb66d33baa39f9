// The text pager's layout: word wrap at the pane width, the markup ("*", "**", "_", ".."), the
// last word of a file on a line of its own, page ends and the offsets MORE continues from, texts
// longer than the line and text buffers, and missing files. Lines are read through the text draw
// hook, in the test font (5 pixels a character, 9 tall).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/text_pager.h"
#include "tests/shell/toolkit_fixture.h"

namespace {

using namespace toolkit;

struct DrawnLine {
    int x, y;
    std::string text;
};
std::vector<DrawnLine> gDrawn;

class PagerTextTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(InitGameHeap(4000000));
        gDrawn.clear();
        gTextDrawHook = [](VfxPane pane, int x, int y, const uint8_t*, const char* text) {
            if (pane && pane == gPanes[PANE_SLOT_PICTURE]) gDrawn.push_back({x, y, text});
        };
    }
    // One page of the text in a pane `width` pixels wide and `height` tall; the lines drawn.
    std::vector<std::string> Page(const std::string& text, int width, int height = 200,
                                  int32_t start = 0, int32_t* next = nullptr) {
        WriteReal("game data/text/page.txt", text);
        gDrawn.clear();
        const int32_t result =
            ShowTextFile("game data/text/page.txt", 10, 20, 10 + width - 1, 20 + height, 0, start);
        if (next) *next = result;
        std::vector<std::string> lines;
        for (const DrawnLine& d : gDrawn) lines.push_back(d.text);
        return lines;
    }
};

struct MarkupCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

TEST_F(PagerTextTest, MarkupAndWordWrapGiveTheLines) {
    const MarkupCase cases[] = {
        {"one paragraph", "one two three ", 300, {"one two three "}},
        {"runs of separators count once and start no line",
         "  \t one \r\n\r\n  two   three\n",
         300,
         {"one two three "}},
        {"the last word of a file without a final separator stands alone",
         "one two three",
         300,
         {"one two ", "three"}},
        {"a star ends the line", "one*two ", 300, {"one", "two "}},
        {"two stars leave an empty line", "one**two ", 300, {"one", "", "two "}},
        {"two periods show as a period and a space", "end.. next ", 300, {"end.  next "}},
        {"an underscore is a space that never breaks", "aa_bb cc_dd ", 40, {"aa bb ", "cc dd "}},
        // 45 pixels hold nine characters: "aaaa bbbb" fills the line with its last word, which
        // goes on to the next line.
        {"a word that fills the line goes on", "aaaa bbbb cccc ", 45, {"aaaa ", "bbbb ", "cccc "}},
        {"a line that ends on a space keeps its words",
         "aaaa bbbb cccc ",
         50,
         {"aaaa bbbb ", "cccc "}},
        {"a word wider than the pane is cut at its edge",
         "abcdefghmnop ",
         30,
         {"abcdef", "ghmnop", ""}},
    };
    for (const MarkupCase& c : cases) EXPECT_EQ(Page(c.text, c.width), c.lines) << c.name;
}

TEST_F(PagerTextTest, LinesStandOneFontHeightAndAPixelApartInThePlacedPane) {
    Page("one*two*three ", 100);
    ASSERT_EQ(gDrawn.size(), 3u);
    EXPECT_EQ(gDrawn[0].y, 0);
    EXPECT_EQ(gDrawn[1].y, 1 * (FONT_HEIGHT + 1) - 1);
    EXPECT_EQ(gDrawn[2].y, 2 * (FONT_HEIGHT + 1) - 1);
    for (const DrawnLine& d : gDrawn) EXPECT_EQ(d.x, 1);
    const PaneRectRec& r = gPaneRects[PANE_SLOT_PICTURE];
    EXPECT_EQ(r.x0, 10);
    EXPECT_EQ(r.y0, 20);
    EXPECT_EQ(r.x1, 10 + 100);
    EXPECT_EQ(r.y1, 20 + 200 + 1);
    EXPECT_EQ(gCurrentTextPane, PANE_SLOT_FULL) << "the current text pane is restored";
}

TEST_F(PagerTextTest, PagesEndWhereTheyAreFullAndTheEndOfTheFileIsMarked) {
    // Height 30 holds three lines of 9 + 1 pixels: a line is drawn while its bottom lies above y1.
    int32_t next = 0;
    const std::string text = "one*two*three*four*five ";
    EXPECT_EQ(Page(text, 100, 30, 0, &next), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(next, (int32_t)text.find("four"));
    EXPECT_EQ(Page(text, 100, 30, next, &next), (std::vector<std::string>{"four", "five "}));
    EXPECT_EQ(next, TEXT_PAGE_END);

    // Exactly three lines: the page ends at the end of the file.
    Page("one*two*three ", 100, 30, 0, &next);
    EXPECT_EQ(next, TEXT_PAGE_END);
    // A start at or past the end shows nothing.
    EXPECT_TRUE(Page("one ", 100, 30, 500, &next).empty());
    EXPECT_EQ(next, TEXT_PAGE_END);
}

// Pages read one after another from the offsets they return show every word of the file once, in
// order, whatever the markup.
TEST_F(PagerTextTest, PagingThroughAFileShowsEveryWordOnce) {
    std::string text, words;
    for (int i = 0; i < 300; i++) {
        const std::string word = "w" + std::to_string(i * 7919 % 1000);
        words += word + " ";
        text += word + (i % 17 == 0 ? "*" : i % 23 == 0 ? "\r\n\r\n" : i % 5 == 0 ? "  " : " ");
    }
    std::string shown;
    int32_t start = 0;
    int pages = 0;
    while (start != TEXT_PAGE_END && pages < 100) {
        int32_t next;
        for (const std::string& line : Page(text, 120, 60, start, &next)) shown += line + " ";
        ASSERT_GT(next, start) << "every page moves on";
        start = next;
        pages++;
    }
    EXPECT_GT(pages, 5);
    std::vector<std::string> a, b;
    auto split = [](const std::string& s, std::vector<std::string>* out) {
        size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && s[i] == ' ') i++;
            size_t j = s.find(' ', i);
            if (j == std::string::npos) j = s.size();
            if (j > i) out->push_back(s.substr(i, j - i));
            i = j;
        }
    };
    split(words, &a);
    split(shown, &b);
    EXPECT_EQ(a, b);
}

TEST_F(PagerTextTest, TextLongerThanTheBuffersIsCutNeverWrittenPast) {
    // Characters of no width never fill the pane: the line stops at its 3000-byte buffer, and the
    // printed text at the toolkit's text buffer.
    const std::string wide(5000, (char)150);
    int32_t next;
    std::vector<std::string> lines = Page(wide, 100, 10, 0, &next);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), (size_t)TEXT_BUFFER_SIZE - 1);
    EXPECT_EQ(next, TEXT_LINE_BUFFER_SIZE - 1);
    lines = Page(wide, 100, 10, next, &next);
    EXPECT_EQ(next, TEXT_PAGE_END);

    // A file whose offsets could reach the end mark is not read.
    EXPECT_TRUE(Page(std::string(TEXT_PAGE_END, 'a'), 100, 10, 0, &next).empty());
    EXPECT_EQ(next, TEXT_PAGE_NO_FILE);
}

TEST_F(PagerTextTest, AMissingOrEmptyFileShowsNothing) {
    gDrawn.clear();
    EXPECT_EQ(ShowTextFile("game data/text/none.txt", 0, 0, 100, 100, 1, 0), TEXT_PAGE_NO_FILE);
    EXPECT_TRUE(gDrawn.empty());
    int32_t next;
    EXPECT_TRUE(Page("", 100, 100, 0, &next).empty());
    EXPECT_EQ(next, TEXT_PAGE_NO_FILE);
}

} // namespace
