// "trovik/tkkrv.ini": the nation names the launcher's nation picker shows, in the section
// "NationNames" as obat1 .. obat92, from the kit's nation table.
#include <string>
#include <vector>

#include "platform/ini/ini.h"
#include "tools/datakit/nation_table.h"
#include "tools/datakit/products.h"

constexpr int TROVIK_NAMED_NATIONS = 92;

void WriteTrovikNames(const KitOutput& out) {
    std::vector<KitNationRec> nations;
    if (!ReadKitNations(out, &nations)) return;
    ini::IniFile file;
    for (int n = 1; n <= TROVIK_NAMED_NATIONS && n < int(nations.size()); ++n) {
        if (nations[n].name.empty()) continue;
        ini::SetIniValue(&file, "NationNames", ("obat" + std::to_string(n)).c_str(),
                         nations[n].name);
    }
    WriteKitText(out, "trovik/tkkrv.ini", ini::FormatIni(file));
}
