// Leader names "game data/names/ldr00.dat" .. "ldr99.dat": 100 names a nation, one a line, at
// most 15 characters (all the game keeps). Each nation's names combine the given and family
// names of its list in data/names/, mixed by the nation number so nations that share a list
// still get their own names.
#include <cstdio>
#include <map>
#include <set>

#include "tools/datakit/nation_table.h"
#include "tools/datakit/products.h"

constexpr int kNamesPerNation = 100;
constexpr size_t kNameChars = 15;

struct NameListRec {
    bool familyFirst = false;
    std::vector<std::string> given;
    std::vector<std::string> family;
};

static std::string Unescape(std::string s) {
    for (char& c : s) {
        if (c == '_') c = ' ';
    }
    return s;
}

static bool ReadNameList(const KitOutput& out, const std::string& name, NameListRec* list) {
    std::string text;
    if (!ReadKitSource(out, "names/" + name + ".txt", &text)) return false;
    for (const std::vector<std::string>& tokens : SplitKitSource(text)) {
        if (tokens[0] == "order" && tokens.size() == 2) {
            list->familyFirst = tokens[1] == "family-first";
        } else if (tokens[0] == "given") {
            for (size_t i = 1; i < tokens.size(); ++i) list->given.push_back(Unescape(tokens[i]));
        } else if (tokens[0] == "family") {
            for (size_t i = 1; i < tokens.size(); ++i) list->family.push_back(Unescape(tokens[i]));
        }
    }
    if (list->given.empty() || list->family.empty()) {
        KitFail("names/" + name + ".txt: no given or no family names");
        return false;
    }
    return true;
}

// Up to 100 different names of at most 15 characters (a longer pair is passed over rather than
// cut); the walk over the pairs is bounded by their number.
static std::vector<std::string> MakeNames(const NameListRec& list, int nation) {
    const size_t F = list.family.size();
    const size_t G = list.given.size();
    uint32_t seed = 0x9E3779B9u * uint32_t(nation + 1);
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (size_t k = 0; k < F * G * 2 && names.size() < size_t(kNamesPerNation); ++k) {
        seed = seed * 1103515245u + 12345u;
        const std::string& family = list.family[(seed >> 8) % F];
        const std::string& given = list.given[(seed >> 20) % G];
        const std::string name =
            list.familyFirst ? family + " " + given : given.substr(0, 1) + ". " + family;
        if (name.size() <= kNameChars && seen.insert(name).second) names.push_back(name);
    }
    return names;
}

void WriteLeaderNames(const KitOutput& out) {
    std::vector<KitNationRec> nations;
    if (!ReadKitNations(out, &nations)) return;
    std::map<std::string, NameListRec> lists;
    for (int n = 0; n < KIT_NATIONS; ++n) {
        const std::string& listName = nations[n].nameList;
        std::string text;
        if (!listName.empty()) {
            auto it = lists.find(listName);
            if (it == lists.end()) {
                NameListRec list;
                if (!ReadNameList(out, listName, &list)) continue;
                it = lists.emplace(listName, list).first;
            }
            for (const std::string& name : MakeNames(it->second, n)) text += name + "\n";
        }
        char path[64];
        std::snprintf(path, sizeof path, "game data/names/ldr%02d.dat", n);
        WriteKitText(out, path, text);
    }
}
