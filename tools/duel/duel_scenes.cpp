// The artillery and air scenes (see duel_scenes.h). Each sets up the duel's flat map, orders its
// mission as the support-mission screen would, and runs the phase or flight the end of turn runs.
#include "tools/duel/duel_scenes.h"

#include "tools/duel/duel_battle.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "combat/air_landings.h"
#include "combat/artillery_delay.h"
#include "combat/bombardment.h"
#include "combat/bombardment_phase.h"
#include "combat/spotting_runs.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "platform/backend/png.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "shell/text_output.h"

namespace {

// Stages nine fixed artillery and air situations and measures how they end. RunDuelScene clears
// the game state, seeds the random numbers, routes drawn text into a log and calls one scene
// function from kScenes. That function builds its units and weapons, runs a game phase and fills a
// SceneOutcome, partly from the end state and partly by searching the log for message lines.
// DuelSceneTables repeats this over many seeds and sorts the outcomes into counts. WriteScenePng
// draws whatever the last run left in the globals, so it must follow a run.
std::string* gSceneText = nullptr;
SceneOutcome* gSceneOutcome = nullptr;
// The aim is set only while a barrage is firing. A negative gAimX tells CountImpact not to measure
// distances.
int16_t gAimX = -1, gAimY = -1;

std::vector<std::pair<int, int>> gImpactHexes;
// Kept apart from gAimX and gAimY because it must outlive the run for WriteScenePng.
int16_t gPictureAimX = -1, gPictureAimY = -1;

// Each shell names itself as it lands, after the shell has set the impact hex.
void CountImpact(const char* text) {
    // Recognises an impact by its message wording, so a change to these texts in the game would
    // stop the count.
    if (!std::strstr(text, "firing BOMBARDMENT") && !std::strstr(text, "attacking hex")) return;
    // Recorded for the picture in each scene, before the check that limits the distance counts to
    // barrages.
    gImpactHexes.emplace_back(gLastBombardX, gLastBombardY);
    if (!gSceneOutcome || gAimX < 0) return;
    const int d = HexDistance(gAimX, gAimY, gLastBombardX, gLastBombardY);
    ++gSceneOutcome->impacts;
    // The last slot gathers everything from 3 hexes up: distance 2 goes to slot 2, distance 7 to
    // slot 3. Each impact lands in one slot, so the four add up to impacts.
    ++gSceneOutcome->impactRange[d < 3 ? d : 3];
}

// Stands in as the text drawing hook while a scene runs. The impact is counted before the log
// check, so counting does not depend on a log being present.
void CaptureLine(VfxPane, int, int, const uint8_t*, const char* text) {
    if (!text || !*text) return;
    CountImpact(text);
    if (!gSceneText) return;
    *gSceneText += "  ";
    // Drops the newlines inside a message and adds one at its end, so each message is a single log
    // line. Searches such as \"Gunship firing\\n\" depend on this to match only where the line
    // ends.
    for (const char* c = text; *c; ++c)
        if (*c != '\n') *gSceneText += *c;
    *gSceneText += '\n';
}

// Clears what one scene could leave for the next: registered points, the extra block and the
// weapon cache. Scenes fill in only the fields they need and count on the rest being zero.
void ResetScene(int year) {
    ResetDuelBattle();
    std::memset(gPri, 0, sizeof gPri);
    std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    // The scenes use rows 20 to 22, so the map height is set here and also bounds the ridge and
    // the picture.
    gMaxY = 40;
    gScenario.year = static_cast<uint8_t>(year);
    gScenario.turn = 3;
    gComputerSide[0] = gComputerSide[1] = 0;
}

// Fills slot w of the weapon cache in place; units then refer to the weapon by that index. Only
// the HE entries of kill and pen are set, the other ammunition staying at the zero left by
// ResetScene.
WeaponRec& Weapon(int w, const char* name, uint8_t weaponClass, uint8_t warhead, uint8_t range,
                  uint8_t kill) {
    WeaponRec& r = gWeaponCache[w];
    std::snprintf(r.name, sizeof r.name, "%s", name);
    r.weaponClass = weaponClass;
    r.warhead = warhead;
    r.accuracy = 14;
    r.range = range;
    r.kill[AMMO_HE] = kill;
    r.pen[AMMO_HE] = 2;
    r.inUse = 1;
    return r;
}

// Fills unit u and its map record and returns a reference into gUnit, so callers can adjust single
// fields afterwards. An x and y of -1 puts the unit off the map.
UnitRec& Unit(int16_t u, const char* name, int side, int unitClass, int x, int y, int men) {
    UnitRec& r = gUnit[u];
    std::snprintf(r.name, sizeof r.name, "%s", name);
    r.inUse = 1;
    r.side = static_cast<uint8_t>(side);
    r.unitClass = static_cast<uint8_t>(unitClass);
    r.men = static_cast<uint8_t>(men);
    r.size = 2;
    r.morale = r.experience = 70;
    // Links hold unit numbers and 0 is a real unit, so \"none\" has to be -1 and cannot be left at
    // zero.
    r.formation = r.leader = r.loadLink = r.carrier = r.crewLink = r.target = r.aiUnit = -1;
    r.missionCaller = -1;
    for (int s = 0; s < 4; ++s) r.weapon[s] = r.secondWeapon[s] = -1;
    r.chqLink = 1;
    MapObjectRec& o = gLoc[u];
    o.x = static_cast<int16_t>(x);
    o.y = static_cast<int16_t>(y);
    o.side = static_cast<int16_t>(side);
    o.turretSprite = -1;
    // The count only grows here, so units may be created in any order and the highest number is
    // still covered.
    if (gUnitCount < u + 1) gUnitCount = static_cast<int16_t>(u + 1);
    return r;
}

// Makes a side 0 aircraft waiting off the map with its mission at (mx, my), and marks that hex as
// the aim in the picture. Weapons are left to ArmedAircraft, as the transport, glider and light
// plane carry none.
UnitRec& Aircraft(int16_t u, const char* name, int unitClass, int mx, int my) {
    gPictureAimX = static_cast<int16_t>(mx);
    gPictureAimY = static_cast<int16_t>(my);
    UnitRec& r = Unit(u, name, 0, unitClass, -1, -1, 2);
    r.airborne = 1;
    r.moveClass = MOVE_AIR;
    r.offMap = r.offBoard = r.offMapSupport = 1;
    r.speed = 30;
    r.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE] = 3;
    r.airEntry = 6;
    r.airExit = 6;
    r.target = TARGET_BOMBARD;
    r.missionX = static_cast<uint8_t>(mx);
    r.missionY = static_cast<uint8_t>(my);
    return r;
}

// An aircraft of the class with HE rounds of weapon 1, its mission at (40, 20), over a squad.
UnitRec& ArmedAircraft(const char* name, int unitClass, int he) {
    // The slot needs its weapon index, its presence flag and its rounds together. Weapon 1 is
    // defined by the calling scene.
    UnitRec& a = Aircraft(0, name, unitClass, 40, 20);
    a.weapon[0] = 1;
    a.slotPresent[0] = 1;
    a.ammo[0][AMMO_HE] = static_cast<uint8_t>(he);
    return a;
}

// Counts occurrences of the text, wherever they stand in a line. Callers add a newline to the
// pattern when it has to end the line.
int CountLines(const std::string& text, const char* line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

enum BarrageKind { BARRAGE_REGISTERED, BARRAGE_OBSERVED, BARRAGE_UNOBSERVED };

// Builds the same observer, battery and target for all three kinds; only the registration and the
// observer's view differ. The delay is worked out for a report, while the mission itself is given
// delay 0.
void FireBarrage(SceneOutcome& out, std::string& log, BarrageKind kind) {
    Weapon(1, "155mm howitzer", 3, 8, 200, 12);
    UnitRec& fo = Unit(0, "FO team", 0, 63, 10, 20, 2);
    fo.missionX = 40;
    fo.missionY = 20;
    UnitRec& b = Unit(1, "155mm battery", 0, 10, -1, -1, 6);
    b.offMap = b.offBoard = b.offMapSupport = 1;
    b.weapon[0] = 1;
    b.slotPresent[0] = 1;
    b.ammo[0][AMMO_HE] = 60;
    b.rateOfFire = 4;
    Unit(2, "Rifle squad", 1, 1, 40, 20, 10);
    // Registers (40, 20), the hex the observer's mission names, so the first delay query is for a
    // registered point.
    gPri[0][0] = {1, 0, 40, 20};
    const int registered = GetArtilleryResponseDelay(1, 0, 0);
    // Moves the observer's mission to column 30 just long enough to ask for the delay away from
    // the point, then puts it back.
    fo.missionX = 30;
    const int elsewhere = GetArtilleryResponseDelay(1, 0, 0);
    fo.missionX = 40;
    char line[120];
    // Delays are in sixths, printed as whole units and remaining sixths: 13 comes out as 2.1.
    std::snprintf(line, sizeof line, "Delay at the target point %d.%d, elsewhere %d.%d\n",
                  registered / 6, registered % 6, elsewhere / 6, elsewhere % 6);
    log += line;
    // Done after both queries, since the first of them needs the registration in place.
    if (kind != BARRAGE_REGISTERED) gPri[0][0].used = 0;
    // The unobserved mission's caller stands behind a ridge of woods taller than its sight.
    if (kind == BARRAGE_UNOBSERVED)
        for (int y = 0; y < gMaxY; ++y) {
            // Column 20 lies between the observer at column 10 and the target at column 40. The
            // wall runs over every row, leaving no gap to look through.
            HexRec* h = HexAt(20, y);
            h->flags |= HEX_TREES;
            h->height = 30;
        }
    b.target = TARGET_BOMBARD;
    b.missionX = 40;
    b.missionY = 20;
    b.missionCaller = 0;
    b.missionDelay = 0;
    // An observed or unobserved mission reports the delay of the unregistered point, matching the
    // registration cleared above.
    out.delay = kind == BARRAGE_REGISTERED ? registered : elsewhere;
    gAimX = gPictureAimX = 40;
    gAimY = gPictureAimY = 20;
    RunBombardmentPhase(0);
    // Switches distance counting off again, so a later scene without an aim adds nothing to the
    // impact counts.
    gAimX = gAimY = -1;
    // The newline keeps out lines that go on after \"firing\", such as those naming a BOMBARDMENT,
    // so volleys and shells are not mixed.
    out.volleys = CountLines(log, "155mm battery firing\n");
    out.targetsHit = gUnit[2].status >= UNIT_STATUS_PINNED;
}

void Barrage(SceneOutcome& out, std::string& log) {
    FireBarrage(out, log, BARRAGE_REGISTERED);
}
void ObservedBarrage(SceneOutcome& out, std::string& log) {
    FireBarrage(out, log, BARRAGE_OBSERVED);
}
void UnobservedBarrage(SceneOutcome& out, std::string& log) {
    FireBarrage(out, log, BARRAGE_UNOBSERVED);
}

// Puts two tanks, an AA gun and a SAM team around the aim and lets the bombardment phase run both
// the attack and the fire against it. Most results come from the log, so the unit names given here
// must agree with the texts searched below.
void DiveAttack(SceneOutcome& out, std::string& log) {
    Weapon(1, "500lb bombs", 3, 8, 1, 14);
    Weapon(2, "23mm AAA", 4, 2, 25, 5);
    Weapon(3, "SAM", 12, 4, 40, 8);
    UnitRec& f = ArmedAircraft("Fighter-bomber", 44, 4);
    Unit(1, "Tank 1", 1, 13, 40, 20, 4).isVehicle = 1;
    Unit(2, "Tank 2", 1, 13, 41, 21, 4).isVehicle = 1;
    UnitRec& aa = Unit(3, "AA gun", 1, 8, 42, 20, 4);
    aa.weapon[0] = 2;
    aa.slotPresent[0] = 1;
    aa.ammo[0][AMMO_HE] = 99;
    UnitRec& sam = Unit(4, "SAM team", 1, 29, 38, 22, 2);
    sam.weapon[0] = 3;
    sam.slotPresent[0] = 1;
    sam.ammo[0][AMMO_HE] = 4;
    // A new unit answers fire out to its first weapon's reach (its op-fire range).
    aa.fireRange = 25;
    sam.fireRange = 40;
    aa.rateOfFire = sam.rateOfFire = 8; // the kit's rate for guns and foot units
    // Both turn to the sky: a mount of their own, not a hull that must face the aircraft.
    gLoc[3].turretSprite = gLoc[4].turretSprite = 1;
    RunBombardmentPhase(0);
    out.shotDown = f.status >= UNIT_STATUS_DESTROYED;
    out.climbedAway = CountLines(log, "climbing away") > 0;
    out.aaShots = CountLines(log, "AA gun firing\n") + CountLines(log, "SAM team firing\n");
    const size_t first = log.find("targeting ");
    if (first != std::string::npos) {
        // \"targeting \" is ten characters long, so the name starts at first + 10. Four letters
        // are enough: \"Tank\" covers both tanks, \"AA g\" the gun, and the remaining enemy is the
        // SAM team. Without such a line firstTarget stays DIVE_TARGET_NONE.
        const std::string name = log.substr(first + 10, 4);
        out.firstTarget = name == "Tank"   ? DIVE_TARGET_TANK
                          : name == "AA g" ? DIVE_TARGET_AA
                                           : DIVE_TARGET_SAM;
    }
    // Counts the two tanks only, giving 0 to 2; the gun and the SAM team are not included.
    for (int i = 1; i <= 2; ++i) out.targetsHit += gUnit[i].status >= UNIT_STATUS_PINNED;
}

void BombRun(SceneOutcome& out, std::string& log) {
    Weapon(1, "1000lb bombs", 3, 9, 1, 16);
    UnitRec& b = ArmedAircraft("Level bomber", 62, 6);
    Unit(1, "Rifle squad", 1, 1, 40, 20, 10);
    RunBombardmentPhase(0);
    out.shotDown = b.status >= UNIT_STATUS_DESTROYED;
    out.volleys = CountLines(log, "Level bomber firing\n");
}

void Gunship(SceneOutcome& out, std::string& log) {
    Weapon(1, "105mm howitzer", 3, 6, 20, 10);
    UnitRec& g = ArmedAircraft("Gunship", 215, 20);
    Unit(1, "Rifle squad", 1, 1, 40, 20, 10);
    RunBombardmentPhase(0);
    out.volleys = CountLines(log, "Gunship firing\n");
    out.shotDown = g.status >= UNIT_STATUS_DESTROYED;
}

// Drops four squads of eight from one transport. The launch puts the jumpers on the map and the
// resolve step settles their landing, so drift and spacing are measured between the two and losses
// after both.
void Paradrop(SceneOutcome& out, std::string&) {
    gScenario.visibility = 8;
    UnitRec& t = Aircraft(0, "Transport", 60, 30, 20);
    t.size = 4;
    int16_t last = 0;
    for (int16_t p = 1; p <= 4; ++p) {
        char name[16];
        std::snprintf(name, sizeof name, "Para squad %d", p);
        UnitRec& u = Unit(p, name, 0, 96, -1, -1, 8);
        u.offMap = 1;
        u.carrier = 0;
        // Links each squad behind the one before: 0 to 1, 1 to 2, up to 4. Unit() has just set the
        // new squad's own link to -1, which ends the chain after the last.
        gUnit[last].loadLink = p;
        last = p;
    }
    LaunchAirLandings(0);
    // Measured only when the first squad has landing state 1; otherwise dzError keeps its 0.
    if (gUnit[1].landingState == 1) out.dzError = HexDistance(30, 20, gLoc[1].x, gLoc[1].y);
    // A squad with a negative x is not on the map, so the gap on either side of it is -1 rather
    // than a distance.
    for (int16_t p = 1; p < 4; ++p)
        out.squadGap[p - 1] = gLoc[p].x < 0 || gLoc[p + 1].x < 0
                                  ? -1
                                  : HexDistance(gLoc[p].x, gLoc[p].y, gLoc[p + 1].x, gLoc[p + 1].y);
    ResolveLandings(0);
    for (int16_t p = 1; p <= 4; ++p) {
        out.squadLost[p - 1] = 8 - gUnit[p].men;
        out.casualties += 8 - gUnit[p].men;
        // Only a squad with all eight men counts as landed. Squads ending with 8, 6, 8 and 0 men
        // give 2 landed and 10 casualties.
        out.landed += gUnit[p].men == 8;
    }
}

// One squad rides in the glider and the launch call alone decides the landing. A run with neither
// message leaves landed and shotDown at 0, which the table counts as a heavy landing.
void Glider(SceneOutcome& out, std::string& log) {
    UnitRec& g = Aircraft(0, "Glider", 47, 30, 20);
    g.men = 2;
    UnitRec& p = Unit(1, "Para squad", 0, 96, -1, -1, 8);
    p.offMap = 1;
    p.carrier = 0;
    g.loadLink = 1;
    LaunchAirLandings(0);
    out.landed = CountLines(log, "lands OK") > 0;
    out.casualties = 8 - p.men;
    out.shotDown = CountLines(log, "crash lands!") > 0;
}

// Starts the squad hidden close to the mission hex. The run succeeds in finding it when the hidden
// flag is cleared, which is reported as targetsHit.
void SpottingRun(SceneOutcome& out, std::string& log) {
    Aircraft(0, "Light plane", 50, 30, 20).speed = 15;
    Unit(1, "Rifle squad", 1, 1, 31, 21, 10);
    gLoc[1].hidden = 1;
    RunSpottingRuns(0);
    out.landed = CountLines(log, "completes spotting run") > 0;
    out.targetsHit = gLoc[1].hidden == 0;
}

struct SceneRec {
    const char* name;
    void (*run)(SceneOutcome&, std::string&);
};
// DuelSceneNames repeats these names by hand, so a new scene must be added in both places.
constexpr SceneRec kScenes[] = {{"barrage", Barrage},
                                {"observed", ObservedBarrage},
                                {"unobserved", UnobservedBarrage},
                                {"dive", DiveAttack},
                                {"bombrun", BombRun},
                                {"gunship", Gunship},
                                {"paradrop", Paradrop},
                                {"glider", Glider},
                                {"spotting", SpottingRun}};

} // namespace

const char* DuelSceneNames() {
    return "barrage observed unobserved dive bombrun gunship paradrop glider spotting";
}

// An unknown name is refused before any global state changes, so the last scene stays available to
// WriteScenePng.
bool RunDuelScene(const std::string& scene, uint32_t seed, int year, SceneOutcome* outcome,
                  std::string* text) {
    const SceneRec* found = nullptr;
    for (const SceneRec& s : kScenes)
        if (scene == s.name) found = &s;
    if (!found) return false;
    ResetScene(year);
    // Seeding comes after the reset and just before the scene, so the scene's random numbers start
    // from the caller's seed.
    SeedRandom(seed);
    std::string log;
    gSceneText = &log;
    // The earlier hook is put back after the scene, so text drawn later goes where it went before.
    const TextDrawHook saved = gTextDrawHook;
    SetTextDrawHook(CaptureLine);
    SceneOutcome out;
    gSceneOutcome = &out;
    // Cleared at the start and not at the end, because the picture needs the impacts after the
    // run.
    gImpactHexes.clear();
    found->run(out, log);
    // out and log are local, so the global pointers to them are cleared before they go away.
    gSceneOutcome = nullptr;
    SetTextDrawHook(saved);
    gSceneText = nullptr;
    if (text) *text += log;
    if (outcome) *outcome = out;
    return true;
}

std::string DuelSceneTables(const std::string& scene, int year, int trials) {
    // The eight sums follow the order of v below and of the column headings; all three must change
    // together.
    long sums[8] = {};
    int dzErrors[8] = {}, ranges[4] = {}, impacts = 0;
    int ends[3] = {}, firsts[4] = {}, aa[4] = {}, gaps[6] = {}, lost[5] = {}, glider[3] = {};
    for (int t = 1; t <= trials; ++t) {
        SceneOutcome o;
        if (!RunDuelScene(scene, static_cast<uint32_t>(t), year, &o, nullptr)) return "";
        const int v[8] = {o.delay,  o.volleys,    o.shotDown, o.climbedAway,
                          o.landed, o.casualties, o.dzError,  o.targetsHit};
        for (int k = 0; k < 8; ++k) sums[k] += v[k];
        // Distances of 7 and more share the last slot, so 12 is counted with 7.
        ++dzErrors[o.dzError < 7 ? o.dzError : 7];
        impacts += o.impacts;
        for (int k = 0; k < 4; ++k) ranges[k] += o.impactRange[k];
        // Being shot down outranks climbing away, so each trial counts once even if both are set.
        ++ends[o.shotDown ? 1 : o.climbedAway ? 0 : 2];
        ++firsts[o.firstTarget];
        ++glider[o.shotDown ? 2 : o.landed ? 0 : 1];
        ++aa[o.aaShots < 3 ? o.aaShots : 3];
        // Slot 5 holds the -1 of squads that are not down, and slot 4 any gap of four hexes or
        // more.
        for (int g : o.squadGap) ++gaps[g < 0 ? 5 : g < 5 ? g : 4];
        // For a squad of eight the slots are 0, 1 to 2, 3 to 4, 5 to 7, and all 8 lost.
        for (int m : o.squadLost) ++lost[m == 0 ? 0 : m <= 2 ? 1 : m <= 4 ? 2 : m < 8 ? 3 : 4];
    }
    std::string out;
    char line[200];
    // Formats into the shared line buffer and appends it, so a single call can add at most 199
    // characters.
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
    };
    add("%s, year %d, %d trials\n", scene.c_str(), year, trials);
    add("%8s %8s %8s %8s %8s %8s %8s %8s\n", "delay", "volleys", "down", "climbed", "landed",
        "lost", "dzerr", "hit");
    for (long v : sums) add(" %8ld", v);
    add("\nimpacts %d: on the aim %d, 1 hex %d, 2 hexes %d, 3 or more %d\n", impacts, ranges[0],
        ranges[1], ranges[2], ranges[3]);
    add("DZ error 0..7+: %d %d %d %d %d %d %d %d\n", dzErrors[0], dzErrors[1], dzErrors[2],
        dzErrors[3], dzErrors[4], dzErrors[5], dzErrors[6], dzErrors[7]);
    if (scene == "dive") {
        add("ends: climbed away %d, shot down %d, other %d\n", ends[0], ends[1], ends[2]);
        add("first target: none %d, a tank %d, the AA gun %d, the SAM team %d\n", firsts[0],
            firsts[1], firsts[2], firsts[3]);
        add("AA shots at it 0/1/2/3+: %d %d %d %d\n", aa[0], aa[1], aa[2], aa[3]);
    }
    if (scene == "glider")
        add("ends: lands OK %d, heavy landing %d, crash lands %d\n", glider[0], glider[1],
            glider[2]);
    if (scene == "paradrop") {
        add("hexes between squads 0/1/2/3/4+/not down: %d %d %d %d %d %d\n", gaps[0], gaps[1],
            gaps[2], gaps[3], gaps[4], gaps[5]);
        add("men lost by a squad none/1-2/3-4/5-7/all: %d %d %d %d %d\n", lost[0], lost[1], lost[2],
            lost[3], lost[4]);
    }
    return out;
}

// Paints in layers, each over the one before: ground, aim, impacts, units. A unit standing on the
// aim hex therefore hides the yellow block.
bool WriteScenePng(const char* path) {
    constexpr int kBlock = 8;
    const int w = gMaxX * kBlock, h = gMaxY * kBlock;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h, 1);
    auto fill = [&](int x, int y, uint8_t colour) {
        if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY) return;
        // Odd columns sit half a hex lower, as on the map.
        const int top = y * kBlock + (x % 2 ? kBlock / 2 : 0);
        // Leaves a one-pixel border, so each 8 x 8 block shows a 6 x 6 square. Hex (3, 2) starts
        // at pixel row 20 instead of 16; in the bottom row that shift would run past the image,
        // hence the check against h.
        for (int j = 1; j < kBlock - 1; ++j)
            for (int i = 1; i < kBlock - 1; ++i)
                if (top + j < h) pixels[static_cast<size_t>(top + j) * w + x * kBlock + i] = colour;
    };
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) fill(x, y, (HexAt(x, y)->flags & HEX_TREES) ? 6 : 2);
    fill(gPictureAimX, gPictureAimY, 5);
    const size_t n = gImpactHexes.size();
    // The first half of the impacts gets the darker red. With 5 impacts, numbers 0 to 2 are dark
    // and 3 and 4 bright.
    for (size_t k = 0; k < n; ++k)
        fill(gImpactHexes[k].first, gImpactHexes[k].second, k * 2 < n ? 3 : 4);
    for (int u = 0; u < gUnitCount; ++u)
        if (gUnit[u].inUse && gLoc[u].x >= 0) fill(gLoc[u].x, gLoc[u].y, gUnit[u].side ? 8 : 7);
    uint8_t palette[768] = {};
    const uint8_t colours[9][3] = {{0, 0, 0},    {20, 20, 20},   {90, 90, 90},
                                   {130, 0, 0},  {255, 40, 40},  {255, 230, 0},
                                   {30, 90, 30}, {60, 120, 255}, {40, 220, 40}};
    // Pixel values index these nine colours; the rest of the 256 entries stay black and are not
    // used.
    for (int c = 0; c < 9; ++c)
        for (int k = 0; k < 3; ++k) palette[c * 3 + k] = colours[c][k];
    return backend::WritePng8(path, pixels.data(), w, h, w, palette);
}
