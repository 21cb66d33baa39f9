// Name Search and the export's lines (see report_search.h).
#include "apps/plotsmith/report_search.h"

#include "apps/plotsmith/scenario_report.h"
#include "shell/game_charset.h"

namespace {

// Searches one column of the report grid and builds the text lines of the export and the scan. A
// search lowers both sides, trims the wanted text alone and moves the caller's cursor, so that
// repeated calls step from hit to hit. The CSV lines pass their text fields through Quoted, which
// converts them with GameTextToUtf8.
std::string LowerTrimmed(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    std::string s = text.substr(a, b - a);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Quotes are doubled after the conversion. This cannot split a character, since the bytes of a
// longer UTF-8 sequence are all 0x80 or above.
std::string Quoted(const std::string& field) {
    std::string s = "\"";
    for (const char c : GameTextToUtf8(field)) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

} // namespace

bool SearchGridColumn(const std::vector<std::vector<std::string>>& cells, int column,
                      const std::string& text, int* cursor) {
    const std::string wanted = LowerTrimmed(text);
    if (wanted.empty()) return false;
    // Row 0 holds the headers, so 1001 rows give the indexes 0..999. From cursor 4 the search
    // tests 5..999, then 0..3; index 4 itself is not tested again.
    const int rows = static_cast<int>(cells.size()) - 1;
    const int start = *cursor;
    const auto test = [&](int i) {
        *cursor = i;
        return Lower(cells[i + 1][column]).find(wanted) != std::string::npos;
    };
    for (int i = start + 1; i < rows; ++i)
        if (test(i)) return true;
    for (int i = 0; i < start && i < rows; ++i)
        if (test(i)) return true;
    return false;
}

std::string GameTextToUtf8(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        const int c = static_cast<unsigned char>(ch);
        const uint32_t cp = c < 32 ? uint32_t(c) : GameCharToCodePoint(c);
        if (cp == 0) continue;
        // UTF-8 by size: 0xE9 becomes C3 A9, and 0x20AC takes the three-byte branch and becomes E2
        // 82 AC.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string CsvHeaderLine() {
    // CsvUnitLine writes its fields in this order; a column added or moved here must change there
    // too.
    static const char* const kNames[] = {"Scenario ID", "Scenario Name", "Unit",    "Name",
                                         "Player",      "OOB",           "Nation",  "Changed?",
                                         "Auxiliary?",  "ID Tag?",       "Icon",    "Desert Icon",
                                         "Winter Icon", "OOB Index",     "Problem?"};
    std::string line;
    for (const char* name : kNames) line += (line.empty() ? "" : ",") + Quoted(name);
    return line + "\r\n";
}

// Numbers go out bare as the grid holds them, and texts are quoted. A unit not in use has empty
// cells, which give empty fields, so the field count stays the same.
std::string CsvUnitLine(int slot, const std::string& title, const std::vector<std::string>& row) {
    std::string line = std::to_string(slot) + "," + Quoted(title);
    line += "," + row[COL_UNIT] + "," + Quoted(row[COL_NAME]);
    line += "," + row[COL_PLAYER] + "," + row[COL_OOB];
    for (const int c : {COL_NATION, COL_CHANGED, COL_AUXILIARY}) line += "," + Quoted(row[c]);
    for (const int c : {COL_ID_TAG, COL_ICON, COL_DESERT_ICON, COL_WINTER_ICON, COL_OOB_INDEX})
        line += "," + row[c];
    return line + "," + Quoted(row[COL_PROBLEM]) + "\r\n";
}

std::string ScanProblemLine(int slot, const std::string& title) {
    return "Problem Found in scenario " + std::to_string(slot) + "  --- " + title;
}
