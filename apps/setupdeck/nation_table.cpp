// The nation table and its filling from the name list. A missing list, a missing key or an empty
// name gives "Unused", so the picker always offers nations 1..92.
#include "apps/setupdeck/nation_table.h"

#include "platform/ini/ini.h"

NationDataStruct gNationTable[NATION_SLOTS];

int AddNation(int number, bool inUse, const std::string& name, int code) {
    if (number >= NATION_SLOTS) return ADD_NATION_TOO_HIGH;
    if (number <= 0) return ADD_NATION_TOO_LOW;
    NationDataStruct& slot = gNationTable[number];
    slot.number = number;
    slot.inUse = inUse ? 1 : 0;
    slot.name = name;
    slot.code = code;
    return number;
}

bool GetNation(int number, NationDataStruct* out) {
    if (number < 1 || number >= NATION_SLOTS || !gNationTable[number].inUse) return false;
    if (out != nullptr) *out = gNationTable[number];
    return true;
}

void ClearNationTable() {
    for (NationDataStruct& slot : gNationTable) slot = NationDataStruct{};
}

void LoadNationNames() {
    ini::IniFile file;
    ini::LoadIni("\\trovik\\tkkrv.ini", &file);
    for (int n = 1; n <= NATION_NAMES_LISTED; ++n) {
        const std::string key = "obat" + std::to_string(n);
        std::string name;
        if (!ini::GetIniValue(file, "NationNames", key.c_str(), &name) || name.empty()) {
            name = "Unused";
        }
        AddNation(n, true, name, n);
    }
}
