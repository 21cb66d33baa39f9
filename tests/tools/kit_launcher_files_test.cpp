// The launcher's files in the kit's game folder: the four tab pictures, the nation-name list, the
// factory and custom order-of-battle sets (kept across rebuilds when a set is installed) and the
// game manual.
#include "platform/ini/ini.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/nation_table.h"
#include "tools/datakit/oob_compile.h"

namespace {

namespace fs = std::filesystem;

// Reads the launcher's files back from the built kit and compares them with their source tables,
// with each other or with fixed sizes and phrases. The rebuild test works differently: it runs
// WriteOobSets twice on a temporary folder of its own, because it overwrites and deletes files
// between the runs.
TEST(KitLauncherFiles, TabPicturesAreJpegsOf607By423) {
    for (const char* name : {"jyrpic", "jyrpic1", "jyrpic2", "jyrpic3"}) {
        SCOPED_TRACE(name);
        unsigned width = 0, height = 0;
        int components = 0;
        ASSERT_TRUE(
            JpegHeader(KitFile(std::string("game data/pictures/interface/") + name + ".jpg"),
                       &width, &height, &components));
        EXPECT_EQ(width, 607u);
        EXPECT_EQ(height, 423u);
        EXPECT_EQ(components, 3);
    }
}

TEST(KitLauncherFiles, NationNamesAreTheKitsNationTable) {
    std::vector<KitNationRec> nations;
    ASSERT_TRUE(ReadKitNations(KitOutput{"", KitDefaultDataDir()}, &nations));
    ini::IniFile file;
    const std::vector<uint8_t> raw = ReadBytes(KitFile("trovik/tkkrv.ini"));
    ini::ParseIni(std::string(raw.begin(), raw.end()), &file);
    // The keys carry the plain number, obat1 to obat92, without the zero padding of the file names
    // such as obat012.obf. The same number indexes the nation table, so its entry 0 is not
    // compared.
    for (int n = 1; n <= 92; ++n) {
        std::string name;
        ASSERT_TRUE(
            ini::GetIniValue(file, "NationNames", ("obat" + std::to_string(n)).c_str(), &name))
            << n;
        EXPECT_EQ(name, nations[n].name) << n;
    }
    // No value is wanted here, just the proof that the list ends at 92, hence the null output.
    EXPECT_FALSE(ini::GetIniValue(file, "NationNames", "obat93", nullptr));
}

TEST(KitLauncherFiles, FactorySetCopiesEveryFileAndCustomSetsStartsEmpty) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(KitFile("game data/oobs/default oobs"))) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(KitFile("game data/oobs/" + name))) << name;
        ++files;
    }
    // The loop passes when the folder is empty or short of files, so the count has to be checked
    // as well.
    EXPECT_EQ(files, OOB_LAST_NATION - OOB_FIRST_NATION + 1);
    EXPECT_TRUE(fs::is_directory(KitFile("game data/oobs/custom oobs")));
    EXPECT_TRUE(fs::is_empty(KitFile("game data/oobs/custom oobs")));
}

TEST(KitLauncherFiles, ARebuildKeepsAnInstalledSetAndRenewsTheFactoryFiles) {
    const std::string root = MakeTempFolder("oob-sets");
    const KitOutput out{root, KitDefaultDataDir()};
    // Removing the path first puts the text into a new file instead of writing through a link that
    // another name may share.
    const auto write = [&](const std::string& rel, const std::string& text) {
        fs::remove(root + "/" + rel);
        std::ofstream(root + "/" + rel, std::ios::binary) << text;
    };
    const auto read = [&](const std::string& rel) {
        const std::vector<uint8_t> b = ReadBytes(root + "/" + rel);
        return std::string(b.begin(), b.end());
    };
    WriteOobSets(out);
    const std::string factory12 = read("game data/oobs/default oobs/obat012.obf");
    ASSERT_EQ(factory12.size(), 175080u);
    // Three states for the second run: 12 differs from its factory copy and must stay, 13 equals
    // its outdated factory copy and must be renewed in both folders, 14 is gone and must come
    // back.
    write("game data/oobs/obat012.obf", "installed");     // a set the player installed
    write("game data/oobs/obat013.obf", "older factory"); // the factory set of an older
    write("game data/oobs/default oobs/obat013.obf", "older factory"); // kit, untouched
    fs::remove(root + "/game data/oobs/obat014.obf");
    WriteOobSets(out);
    EXPECT_EQ(read("game data/oobs/obat012.obf"), "installed");
    EXPECT_EQ(read("game data/oobs/default oobs/obat012.obf"), factory12);
    EXPECT_EQ(read("game data/oobs/obat013.obf"), read("game data/oobs/default oobs/obat013.obf"));
    EXPECT_EQ(read("game data/oobs/obat013.obf").size(), 175080u);
    EXPECT_EQ(read("game data/oobs/obat014.obf").size(), 175080u);
    // The error code overload keeps a failed clean-up from throwing and failing the test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

TEST(KitLauncherFiles, TheManualDescribesTheGameAndItsSettings) {
    const std::vector<uint8_t> raw = ReadBytes(KitFile("game notes/korvanguide.htm"));
    const std::string text(raw.begin(), raw.end());
    // The opening tag is searched without its closing bracket, so attributes may follow.
    for (const char* part :
         {"<html", "A quick battle", "Scroll Speed", "Manage OOB Sets", "main menu", "</html>"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

} // namespace
