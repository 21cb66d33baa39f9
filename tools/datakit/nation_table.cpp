// Reads the kit's nation table and splits the kit's whitespace-separated source files.
#include "tools/datakit/nation_table.h"

#include <cstdio>
#include <cstdlib>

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
    nations->assign(KIT_NATIONS, KitNationRec{});
    for (const std::vector<std::string>& tokens : SplitKitSource(text)) {
        char* end = nullptr;
        const long n = std::strtol(tokens[0].c_str(), &end, 10);
        if (tokens.size() < 3 || *end != '\0' || n < 0 || n >= KIT_NATIONS) {
            KitFail("nations.txt: bad line starting \"" + tokens[0] + "\"");
            return false;
        }
        KitNationRec& nation = (*nations)[n];
        nation.nameList = tokens[1];
        nation.rankSet = tokens[2];
        if (tokens.size() >= 6) {
            if (std::sscanf(tokens[3].c_str(), "%d/%d", &nation.firstMonth, &nation.firstYear) != 2 ||
                std::sscanf(tokens[4].c_str(), "%d/%d", &nation.lastMonth, &nation.lastYear) != 2) {
                KitFail("nations.txt: bad date range for nation " + tokens[0]);
                return false;
            }
            for (size_t i = 5; i < tokens.size(); ++i)
                nation.name += (i > 5 ? " " : "") + tokens[i];
        }
    }
    return true;
}
