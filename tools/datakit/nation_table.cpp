// Reads the kit's nation table and splits the kit's whitespace-separated source files.
#include "tools/datakit/nation_table.h"

#include <cstdio>
#include <cstdlib>

#include "gamedata/nation_names.h"

// Turns the kit's commented text sources into lists of tokens and fills the nation table from one
// of them. The splitter cuts a line at "#" first and breaks the rest at blanks, tabs and carriage
// returns; a line left without tokens is dropped, so callers may read the first token of a line
// unchecked. The nation reader takes list and rank set from the text, then dates and name from the
// game's functions.
std::vector<std::vector<std::string>> SplitKitSource(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::vector<std::string> tokens;
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
            size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
            if (j > i) tokens.push_back(line.substr(i, j - i));
            i = j;
        }
        if (!tokens.empty()) lines.push_back(tokens);
    }
    return lines;
}

bool ReadKitNations(const KitOutput& out, std::vector<KitNationRec>* nations) {
    std::string text;
    if (!ReadKitSource(out, "nations.txt", &text)) return false;
    // Sized and reset before parsing, so a nation the file does not list still has an entry, with
    // an empty nameList.
    nations->assign(KIT_NATIONS, KitNationRec{});
    for (const std::vector<std::string>& tokens : SplitKitSource(text)) {
        char* end = nullptr;
        const long n = std::strtol(tokens[0].c_str(), &end, 10);
        // strtol stops at the first character that is no digit, so "7x" leaves *end at 'x' and is
        // refused. A number listed twice keeps its later line.
        if (tokens.size() < 3 || *end != '\0' || n < 0 || n >= KIT_NATIONS) {
            KitFail("nations.txt: bad line starting \"" + tokens[0] + "\"");
            return false;
        }
        KitNationRec& nation = (*nations)[n];
        nation.nameList = tokens[1];
        nation.rankSet = tokens[2];
    }
    // Names and date ranges: the game's table, so that the files and the game agree.
    for (int n = 0; n < KIT_NATIONS; ++n) {
        KitNationRec& nation = (*nations)[n];
        const NationDateRangeRec r = NationDateRange(n);
        nation.firstMonth = r.firstMonth;
        nation.firstYear = r.firstYear;
        nation.lastMonth = r.lastMonth;
        nation.lastYear = r.lastYear;
        nation.name = NationName(n);
        while (!nation.name.empty() && nation.name.back() == ' ') nation.name.pop_back();
    }
    return true;
}
