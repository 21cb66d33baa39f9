// The unit art of the kit: every type's side view follows from its own figures, so types that
// differ in what is drawn never share a picture; and the figures tell the catalogue's types apart.
#include <map>
#include <set>

#include "tests/tools/kit_fixture.h"
#include "tools/datakit/oob_catalogue.h"
#include "tools/datakit/side_views.h"

namespace {

const KitCatalogueRec& Catalogue() {
    static const KitCatalogueRec* cat =
        KitCatalogue(KitOutput{SharedGameFolder(), KitDefaultDataDir()});
    return *cat;
}

std::vector<uint8_t> Picture(const KitTypeRec& t) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/pictures/pm%05d.lbm", t.picture);
    return ReadBytes(KitFile(name));
}

const KitTypeRec& TypeOf(const std::string& key) {
    const KitCatalogueRec& cat = Catalogue();
    const int t = FindKitType(cat, key);
    EXPECT_GE(t, 0) << key;
    return cat.types[static_cast<size_t>(std::max(t, 0))];
}

} // namespace

TEST(SideViews, TypesWhoseDrawnFiguresDifferGetDifferentPictures) {
    const KitCatalogueRec& cat = Catalogue();
    ASSERT_FALSE(cat.types.empty());
    std::map<std::vector<uint8_t>, KitSideFigures> byPicture;
    std::set<KitSideFigures> figures;
    for (const KitTypeRec& t : cat.types) {
        const KitSideFigures f = KitSideViewFigures(cat, t);
        figures.insert(f);
        const std::vector<uint8_t> picture = Picture(t);
        ASSERT_FALSE(picture.empty()) << t.key;
        const auto [at, fresh] = byPicture.emplace(picture, f);
        EXPECT_TRUE(fresh || at->second == f) << t.key << " shares a picture with other figures";
    }
    // Most types are drawn from figures of their own: squads by men and weapons, vehicles by
    // size, armour, gun and era.
    EXPECT_GT(figures.size(), cat.types.size() * 2 / 3);
}

TEST(SideViews, EraNationAndWeaponsShowInThePicture) {
    const std::pair<const char*, const char*> pairs[] = {
        {"m48", "m1a2"},                // a 1950s tank and a modern one
        {"m113", "btr152"},             // two nations' carriers
        {"us_rifle_46", "us_rifle_83"}, // squads of other strength and weapons
        {"t55", "t90a"},
    };
    for (const auto& [a, b] : pairs)
        EXPECT_NE(Picture(TypeOf(a)), Picture(TypeOf(b))) << a << " " << b;
    const KitSideFigures old = KitSideViewFigures(Catalogue(), TypeOf("m48"));
    const KitSideFigures now = KitSideViewFigures(Catalogue(), TypeOf("m1a2"));
    EXPECT_LT(old.sloped, now.sloped);
    EXPECT_NE(old.scheme, now.scheme);
    EXPECT_LT(old.bore + old.barrel, now.bore + now.barrel + 20);
    const KitSideFigures squad = KitSideViewFigures(Catalogue(), TypeOf("us_rifle_83"));
    EXPECT_EQ(squad.men, 9);
    EXPECT_EQ(squad.mgs, 1);
    EXPECT_GE(squad.launchers, 1);
}
