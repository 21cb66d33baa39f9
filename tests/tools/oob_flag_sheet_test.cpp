// The flag buttons of the nation-choice screens in "battle.shp": every button the nation flag
// table names is there, each of its five states the flag of the emblem the table gives; and the
// neutral flag of a victory hex nobody holds.
#include <cstring>
#include <map>

#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "platform/vfx/vfx.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/flags.h"

namespace {

// Shape n of a table as its bytes, empty when the directory is out of bounds.
std::vector<uint8_t> ShapeBytes(const std::vector<uint8_t>& table, int n) {
    const auto offset = [&](int i) -> size_t {
        uint32_t v = 0;
        if (8 + 8 * size_t(i) + 8 > table.size()) return 0;
        std::memcpy(&v, table.data() + 8 + 8 * size_t(i) + 4, 4);
        return v;
    };
    const int count = VfxShapeCount(table.data());
    if (n < 0 || n >= count) return {};
    const size_t from = offset(n), to = n + 1 < count ? offset(n + 1) : table.size();
    if (from > to || to > table.size()) return {};
    return std::vector<uint8_t>(table.begin() + long(from), table.begin() + long(to));
}

TEST(FlagSheet, BattleShapesHoldEveryFlagButtonTheTableNames) {
    const std::vector<uint8_t> table = ReadBytes(KitFile("game data/graphics/battle.shp"));
    ASSERT_GT(table.size(), 8u);
    const KitOutput out{KitFile("").string(), KitDefaultDataDir()};
    const std::map<int, int> sheet = KitFlagSheetFrames();
    ASSERT_FALSE(sheet.empty());
    for (const auto& [first, emblem] : sheet)
        for (int state = 0; state < 5; ++state) {
            SCOPED_TRACE(testing::Message() << "frame " << first + state << " emblem " << emblem);
            ASSERT_LT(first + state, VfxShapeCount(table.data()));
            // The grid's rows are 29 pixels apart.
            EXPECT_EQ(VfxShapeSize(table.data(), first + state), 42 << 16 | 28);
            EXPECT_EQ(ShapeBytes(table, first + state), DrawFlagButton(out, emblem, state));
        }
    // Egypt's flag of 1950 and of 1960 are different pictures; the button the neutral side shares
    // with nation 43 shows nation 43's flag.
    EXPECT_NE(ShapeBytes(table, 712), ShapeBytes(table, 18));
    EXPECT_EQ(sheet.at(228), 43);
}

// The neutral victory sprite is drawn with hull facing 1, two frames on: that frame of the emblem
// sheet is the neutral flag, the same picture as the neutral side's emblem.
TEST(FlagSheet, AVictoryHexNobodyHoldsShowsTheNeutralFlag) {
    const std::vector<uint8_t> sheet = ReadBytes(KitFile("game data/graphics/icon0095.shp"));
    ASSERT_GT(sheet.size(), 8u);
    const int drawn = FLAG_VICTORY_HEX_NEUTRAL - FLAG_VICTORY_HEX_BASE + 2;
    const std::vector<uint8_t> neutral = ShapeBytes(sheet, drawn);
    ASSERT_FALSE(neutral.empty());
    EXPECT_EQ(neutral,
              ShapeBytes(sheet, NationFlagIconAt(FLAG_NATION_NEUTRAL, FLAG_KIND_EMBLEM, 6, 70)));
}

} // namespace

// Every nation flies a flag of its own: at any date, no two nations that exist then share an
// emblem picture (nations 42 and 43 are the plain green and red sides, 44 is nation 0 again).
// Egypt and Libya flew the one flag of their federation from 1972 to 1977.
TEST(FlagSheet, NationsOfOneDateFlyFlagsThatDiffer) {
    const std::vector<uint8_t> emblems = ReadBytes(KitFile("game data/graphics/icon0095.shp"));
    for (int year = 46; year <= 120; year += 2) {
        std::map<std::vector<uint8_t>, int> seen;
        for (int nation = 0; nation <= 92; ++nation) {
            if (nation >= 42 && nation <= 44) continue;
            if (!NationExistsAt(nation, 6, static_cast<uint8_t>(year))) continue;
            const std::vector<uint8_t> flag =
                ShapeBytes(emblems, NationFlagIconAt(nation, FLAG_KIND_EMBLEM, 6, year));
            ASSERT_FALSE(flag.empty()) << nation;
            const auto [at, fresh] = seen.emplace(flag, nation);
            const bool federation = at->second == 1 && nation == 40 && year >= 72 && year <= 77;
            EXPECT_TRUE(fresh || federation) << "nations " << at->second << " and " << nation << " in 6/"
                               << 1900 + year;
        }
    }
}
