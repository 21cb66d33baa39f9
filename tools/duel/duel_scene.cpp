// Duel scenes (see duel_scene.h): the fire order's side effects seen on a few units at once.
#include "tools/duel/duel_scene.h"

#include <cstdio>
#include <sstream>

#include "combat/fire_order.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/random.h"
#include "tools/duel/duel_battle.h"

// Reads a scene from text and plays it out on the duel's map. ReadDuelScene turns each line into
// units, woods and orders, checking names through FindUnit as it goes. RunDuelScene then places
// the units, seats the riders, fires the orders in turn and reports losses against the men counted
// beforehand. A unit's index in scene.units is also its number in gUnit and gLoc, so FindUnit's
// answer serves for both; -1 means no such unit. The run works on the global game state, so each
// one starts by resetting the map and the random seed.
static int FindUnit(const DuelScene& scene, const std::string& name) {
    for (size_t i = 0; i < scene.units.size(); ++i)
        if (scene.units[i].name == name) return static_cast<int>(i);
    return -1;
}

// Adds to whatever the scene already holds. On failure the lines before the bad one stay in it, so
// callers should drop the scene when this returns false.
bool ReadDuelScene(const std::string& text, DuelScene* scene, std::string* error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Captures the line and its number by reference, so the message shows the line being read at
    // the moment of failure.
    auto fail = [&](const char* what) {
        if (error) *error = "line " + std::to_string(number) + ": " + what + ": " + line;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string word;
        // Blank lines and # lines are skipped after the count has gone up, so reported numbers
        // match the text file.
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "unit") {
            DuelSceneUnit u;
            if (!(words >> u.name >> u.type >> u.x >> u.y >> u.side))
                return fail("unit needs NAME TYPE X Y SIDE");
            if (u.x < 1 || u.x > 58 || u.y < 1 || u.y > 18 || u.side < 0 || u.side > 1)
                return fail("hex or side outside the map");
            std::string extra;
            while (words >> extra) {
                if (extra == "dugin")
                    u.dugIn = true;
                else if (extra == "hidden")
                    u.hidden = true;
                else if (extra == "on" && (words >> u.carrier))
                    continue;
                else
                    return fail("unknown word");
            }
            if (FindUnit(*scene, u.name) >= 0) return fail("a second unit of that name");
            // A carrier must already be in the list and the unit itself is not yet, so no unit can
            // ride on itself and no two can carry each other. RunDuelScene relies on this order
            // when it copies positions.
            if (!u.carrier.empty() && FindUnit(*scene, u.carrier) < 0)
                return fail("the carrier comes first");
            if (scene->units.size() >= 40) return fail("more than 40 units");
            scene->units.push_back(u);
        } else if (word == "ground") {
            int x = 0, y = 0;
            std::string kind;
            if (!(words >> x >> y >> kind) || (kind != "woods" && kind != "open"))
                return fail("ground needs X Y woods|open");
            // Only woods are stored, as a hex without an entry gets no trees from the scene.
            if (kind == "woods") scene->woods.emplace_back(x, y);
        } else if (word == "order") {
            std::string a, b;
            if (!(words >> a >> b) || FindUnit(*scene, a) < 0 || FindUnit(*scene, b) < 0)
                return fail("order needs two units of the scene");
            scene->orders.emplace_back(a, b);
        } else if (word == "seed") {
            if (!(words >> scene->seed)) return fail("seed needs a number");
        } else {
            return fail("unknown line");
        }
    }
    if (scene->units.empty() || scene->orders.empty()) {
        if (error) *error = "a scene needs units and an order";
        return false;
    }
    return true;
}

bool RunDuelScene(const DuelScene& scene, uint32_t seed, DuelSceneResult* result,
                  std::string* text) {
    ResetDuelMap();
    SeedRandom(seed);
    const int n = static_cast<int>(scene.units.size());
    for (int i = 0; i < n; ++i) {
        const DuelSceneUnit& u = scene.units[i];
        if (!PlaceDuelUnit(static_cast<int16_t>(i), u.type, u.x, u.y, u.side)) return false;
        std::snprintf(gUnit[i].name, sizeof gUnit[i].name, "%.15s", u.name.c_str());
        gUnit[i].dugIn = u.dugIn ? 1 : 0;
        gLoc[i].hidden = u.hidden ? 1 : 0;
        gLoc[i].hullFacing = gLoc[i].turretFacing = static_cast<int16_t>(u.side ? 3 : 0);
    }
    // Riders sit on the outside of their carrier, at the end of its load chain.
    for (int i = 0; i < n; ++i) {
        // A unit without a carrier has an empty name here, which matches no unit read from a file,
        // so it is skipped.
        const int c = FindUnit(scene, scene.units[i].carrier);
        if (c < 0) continue;
        // Follows the links to the last rider already aboard. With A and then B riding on T, the
        // chain becomes T to A to B.
        int16_t last = static_cast<int16_t>(c);
        while (gUnit[last].loadLink >= 0) last = gUnit[last].loadLink;
        gUnit[last].loadLink = static_cast<int16_t>(i);
        gUnit[i].carrier = static_cast<int16_t>(c);
        gUnit[c].sheltersPassengers = 0;
        gLoc[i].x = gLoc[c].x;
        gLoc[i].y = gLoc[c].y;
    }
    for (const auto& [x, y] : scene.woods) HexAt(x, y)->flags |= HEX_TREES;
    std::vector<int> men(static_cast<size_t>(n));
    // Strengths are noted before the first order, since the firing changes gUnit and losses are
    // the difference.
    for (int i = 0; i < n; ++i) men[i] = gUnit[i].men;
    std::string log;
    CaptureDuelText(&log);
    for (const auto& [a, b] : scene.orders) {
        const int16_t f = static_cast<int16_t>(FindUnit(scene, a)),
                      t = static_cast<int16_t>(FindUnit(scene, b));
        // Clears the firer's shot and move counts, so a unit named in several orders starts each
        // one as if it had not yet acted.
        gUnit[f].shotsThisTurn = gUnit[f].firedNoMove = gUnit[f].movePointsUsed = 0;
        gUnit[f].slotShots[0] = 0;
        gUnit[f].target = t;
        if (!log.empty() && log.back() != '\n') log += '\n';
        log += "Order: " + a + " at " + b + "\n";
        FireUnitAtTarget(f, -1);
    }
    // Ends the capture before log goes out of scope, since the capture was given its address.
    CaptureDuelText(nullptr);
    if (result) {
        result->menLost.assign(static_cast<size_t>(n), 0);
        result->hurt.assign(static_cast<size_t>(n), false);
        result->thrownOff.assign(static_cast<size_t>(n), false);
        for (int i = 0; i < n; ++i) {
            const UnitRec& r = gUnit[i];
            result->menLost[i] = men[i] - r.men;
            result->hurt[i] = r.men < men[i] || r.damage > 0 || r.suppression > 0;
            // Compares the scene with the end state: the unit was listed as a rider but its
            // carrier is now negative.
            result->thrownOff[i] = !scene.units[i].carrier.empty() && r.carrier < 0;
        }
    }
    if (text) {
        *text += log;
        if (!text->empty() && text->back() != '\n') *text += '\n';
        static const char* const kStatus[] = {"Ready",     "Pinned",    "Retreating", "Routed",
                                              "Abandoned", "Destroyed", "Burning"};
        for (int i = 0; i < n; ++i) {
            const UnitRec& r = gUnit[i];
            char line[160];
            std::snprintf(line, sizeof line, "End: %-8s %-10s men %2d (lost %d), damage %d%s\n",
                          scene.units[i].name.c_str(), kStatus[r.status < 7 ? r.status : 0], r.men,
                          men[i] - r.men, r.damage,
                          !scene.units[i].carrier.empty() && r.carrier < 0 ? ", thrown off" : "");
            *text += line;
        }
    }
    return true;
}
