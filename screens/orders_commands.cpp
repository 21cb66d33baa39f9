// The orders screen's further orders (see orders_commands.h). The fire orders set the unit's
// mission delay to 0 just before the order and to 222 right after it, as every fire order of the
// screen does, so the fire core tells them from the computer's and the reactions' fire.
#include "screens/orders_commands.h"

#include <cctype>
#include <cstdio>

#include "ai/ai_react_bombard_hex.h"
#include "battle/bail_out_crew.h"
#include "combat/fire_order.h"
#include "combat/smoke_dischargers.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_spotting.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/clear_hex_highlights.h"
#include "screens/map_screen_state.h"
#include "screens/message_bar.h"
#include "screens/show_move_range.h"
#include "screens/support_mission_screen.h"
#include "screens/unit_order.h"
#include "screens/unit_status_line.h"
#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// FireOrder, OrderAreaFire and OrderFireSelectedWeapon each raise this value, call
// FireUnitAtTarget and then store the done value, so the three must stay in step if the sequence
// changes.
constexpr int FIRE_DELAY_ORDER = 0;  // mission delay while an order of this screen fires
constexpr int FIRE_DELAY_DONE = 222; // and after it
constexpr int MISSION_CANCELLED = 6; // mission delay of a cancelled area-fire order
constexpr int16_t RANGE_LIMIT = 99;  // a picked hex at this range or more is no target
// Below this value a target can be a unit index; from here up it is a code for something that is
// not a unit.
constexpr int16_t FIRST_PSEUDO_TARGET = 1001;

// Relies on the order of the status codes: pinned and everything below it may take orders, and
// anything above is refused.
bool ReadyOrPinned(int16_t unit) {
    return gUnit[unit].status <= UNIT_STATUS_PINNED;
}

// True means the order is refused and the player has already been told, so the caller just
// returns. It indexes gUnit at once, which is why callers test for a negative unit first.
bool RefusedOffMap(int16_t unit, const char* text) {
    if (gUnit[unit].offMap != 1) return false;
    ShowOrdersMessage(text, true);
    return true;
}

// Guns count with infantry and support here. The answer only picks the chance of return fire: 15
// instead of 10 after area fire, 33 instead of 10 after direct smoke.
bool SoftCategory(int16_t unit) {
    const uint8_t c = gUnitClassCategory[gUnit[unit].unitClass];
    return c == UNIT_CATEGORY_INFANTRY || c == UNIT_CATEGORY_SUPPORT || c == UNIT_CATEGORY_GUN;
}

// The order's fire with the screen's mission delays; true when something was fired.
bool FireOrder(int16_t unit) {
    UnitRec& u = gUnit[unit];
    u.missionDelay = FIRE_DELAY_ORDER;
    FireUnitAtTarget(unit, -1);
    // gFireDone is read straight after the shot, before the spotting update, and kept as the
    // result. The done delay is stored whether or not anything was fired.
    const bool fired = gFireDone != 0;
    if (fired) UpdateUnitSpotting(unit, 2, 0);
    u.missionDelay = FIRE_DELAY_DONE;
    return fired;
}

const char* WeaponName(int16_t w) {
    // An index outside the cache, such as the negative one of an empty slot, gives an empty name
    // instead of a read past the table.
    return w >= 0 && w < WEAPON_CACHE_SIZE ? gWeaponCache[w].name : "";
}

} // namespace

void ShowOrdersMessage(const char* text, bool hold) {
    ShowBarMessage(text, 16, 8, hold ? 1000 : 0, hold);
}

int AskOrdersQuestion(const char* question) {
    // A key left over from before the question must not answer it. A click leaves gLastKey at 0,
    // so callers that wait for "y" take a click as a refusal.
    gLastKey = 0;
    ShowOrdersMessage(question, false);
    WaitForKeyOrClick();
    const int key = std::tolower(gLastKey);
    // The answer is used up here, so the screen does not read it again as a command key.
    gLastKey = 0;
    if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    return key;
}

void AnswerFireFromComputer(int16_t unit, int16_t chance, int side) {
    // The difference of two draws scatters the column around the firer, with no shift the
    // likeliest: draws of 2 and 0 move it two columns right, 1 and 1 leave it. The row is not
    // scattered.
    const int16_t x = static_cast<int16_t>(gLoc[unit].x + RandomBelow(3) - RandomBelow(3));
    AiReactBombardHex(x, gLoc[unit].y, chance, static_cast<int16_t>(side));
}

void OrderAreaFire(int16_t unit, int side) {
    if (unit < 0 || RefusedOffMap(unit, "Not available if off map! ..")) return;
    if (!ReadyOrPinned(unit)) return;
    MarkArcVisibleHexes(unit);
    CentreOnUnit(unit);
    // Up only while the hex is being picked, so it must come down on the line after the call,
    // before either outcome is handled.
    gMissionTargeting = 1;
    const int16_t r = RunSupportMissionScreen(unit, 0);
    gMissionTargeting = 0;
    UnitRec& u = gUnit[unit];
    // A result of 1 to 98 fires; 0, a negative result or 99 and more falls through to the
    // cancelling lines below.
    if (r > 0 && r < RANGE_LIMIT) {
        u.target = TARGET_HEX;
        // This flag must be up during the shot and down right after it, which is why the order
        // does not go through FireOrder.
        gAreaFireOrder = 1;
        u.missionDelay = FIRE_DELAY_ORDER;
        FireUnitAtTarget(unit, -1);
        gAreaFireOrder = 0;
        const bool fired = gFireDone != 0;
        if (fired) UpdateUnitSpotting(unit, 2, 0);
        u.missionDelay = FIRE_DELAY_DONE;
        if (fired) AnswerFireFromComputer(unit, SoftCategory(unit) ? 15 : 10, side);
        return;
    }
    u.target = -1;
    u.missionDelay = MISSION_CANCELLED;
    // The mission hex is put just beyond the map: on a map 100 columns wide missionX becomes 101.
    // The fields are bytes, so this holds for sizes up to 254.
    u.missionX = static_cast<uint8_t>(MapWidth() + 1);
    u.missionY = static_cast<uint8_t>(MapHeight() + 1);
}

void OrderDirectSmoke(int16_t unit, int side) {
    if (unit < 0 || RefusedOffMap(unit, "Not available if off map! ..")) return;
    // A unit without shots, or one worse than pinned, leaves before the picking screen opens, and
    // no message is shown.
    if (GetShotsAvailable(unit, 0, 0) == 0 || !ReadyOrPinned(unit)) return;
    const int16_t r = RunSupportMissionScreen(unit, 0);
    if (r >= RANGE_LIMIT) return;
    // FireOrder takes no target, so the smoke code has to be in the unit before the call.
    gUnit[unit].target = TARGET_DIRECT_SMOKE;
    if (FireOrder(unit))
        AiReactBombardHex(gLoc[unit].x, gLoc[unit].y, SoftCategory(unit) ? 33 : 10,
                          static_cast<int16_t>(side));
}

void OrderSmokeDischargers(int16_t unit) {
    if (unit < 0 || RefusedOffMap(unit, "Not available if off map! ..")) return;
    const UnitRec& u = gUnit[unit];
    // The landing states are tested before the status, so a swimming tank that is also fleeing
    // gets the swimming message.
    if (u.landingState == 4) {
        ShowOrdersMessage("Not available to swimming DD tank! ..", true);
    } else if (u.landingState == 5) {
        ShowOrdersMessage("Not available to snorkelling tank! ..", true);
    } else if (!ReadyOrPinned(unit)) {
        ShowOrdersMessage("Not available if fleeing! ..", true);
    } else {
        FireSmokeDischargers(unit);
    }
}

int16_t OrderBailOut(int16_t unit) {
    if (unit < 0 || RefusedOffMap(unit, "Not available if off map!")) return unit;
    if (!ReadyOrPinned(unit)) {
        ShowOrdersMessage("Not available if fleeing!", true);
        return unit;
    }
    // The unloading result is checked before the question is put: either refusal ends the order
    // with the same unit current, and any other result goes on to the question.
    const int16_t r = UnloadUnit(unit, 1, 0, 0, 0);
    if (r == UNLOAD_REFUSED_WATER) {
        ShowUnitError(unit, "<<< %.15s CAN'T UNLOAD HERE>>>", gUnit[unit].name);
        DelayMs(1000);
        return unit;
    }
    if (r == UNLOAD_REFUSED_NO_LANDING) {
        ShowUnitError(unit, "%s", "<<<YOU CANNOT UNLOAD HERE>>>");
        DelayMs(1000);
        return unit;
    }
    if (AskOrdersQuestion("Really bail out the crew (Y/N) ? ..") != 'y') return unit;
    const int16_t current = BailOutCrew(unit, 1, 0);
    // Only a result that is a valid unit index becomes the current unit; otherwise the unit given
    // stays current, so the caller can select the result without a check.
    if (current >= 0 && current < MAX_UNITS) {
        UpdateUnitSpotting(current, 1, 0);
        return current;
    }
    return unit;
}

void RunFireSelectedWeapon(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    SetPaneSlotRect(PANE_SLOT_PICTURE, 180, 290, 481, 421);
    VfxPane pane = gPanes[PANE_SLOT_PICTURE];
    if (!pane) return;
    // Saved only once the pane is known to exist, so each save here is matched by the restore
    // after the last line is drawn.
    const TextStateRec saved = SaveTextState();
    VfxWipePane(pane, PALETTE_GREY_1);
    gCurrentTextPane = PANE_SLOT_PICTURE;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    PrintTextAt(12, 6, "FIRE ONLY THE SELECTED WEAPON");
    PrintTextAt(12, 16, "select a weapon to fire (1-4)");
    int y = 35;
    // The row advances in the loop header so that the continue for an empty slot still moves down.
    // Slots stand at 35, 45, 55 and 65, which leaves y at 75 and puts the target lines at 84 and
    // 94.
    for (int slot = 0; slot < 4; ++slot, y += 10) {
        const int16_t w = u.weapon[slot];
        if (w < 0) {
            PrintTextAt(8, y, "-");
            continue;
        }
        int ap = u.ammo[slot][AMMO_AP];
        // Only the first slot adds its sabot and HEAT rounds to the figure: 20 AP, 5 sabot and 3
        // HEAT show as "ap:28".
        if (slot == 0) ap += u.ammo[0][AMMO_SABOT] + u.ammo[0][AMMO_HEAT];
        PrintTextAt(8, y, "%d. %.15s ", slot + 1, WeaponName(w));
        PrintTextAt(150, y, "he:%d", u.ammo[slot][AMMO_HE]);
        PrintTextAt(200, y, "ap:%d", ap);
        PrintTextAt(250, y, "rg:%d", gWeaponCache[w].range);
    }
    if (u.target >= 0 && u.target < MAX_UNITS) {
        const uint16_t r = UnitDistance(unit, u.target);
        PrintTextAt(8, y + 9, "Target: %.15s", gUnit[u.target].name);
        PrintTextAt(8, y + 19, "Range:  %3u hex%s", r, r > 1 ? "es" : "");
    }
    VfxDrawLine(pane, 0, 0, 300, 0, 0, PALETTE_GREY_8);
    VfxDrawLine(pane, 300, 0, 300, 130, 0, PALETTE_GREY_8);
    VfxDrawLine(pane, 300, 130, 0, 130, 0, PALETTE_GREY_8);
    VfxDrawLine(pane, 0, 130, 0, 0, 0, PALETTE_GREY_8);
    RestoreTextState(saved);
    PumpAndPresent();
}

void OrderFireSelectedWeapon(int16_t unit, bool canFire) {
    if (unit < 0 || !canFire || !ReadyOrPinned(unit)) return;
    UnitRec& u = gUnit[unit];
    // Refuses both no target (negative) and the codes from 1001 up, before the weapon panel is
    // opened.
    if (u.target < 0 || u.target >= FIRST_PSEUDO_TARGET) {
        ShowOrdersMessage("Unit has no direct fire target selected! ..", true);
        return;
    }
    if (RefusedOffMap(unit, "Not available if off map! ..")) return;
    RunFireSelectedWeapon(unit);
    WaitForKeyOrClick();
    // The digit becomes a slot number from 1: "3" is 51 - 48 = 3. Other keys fall outside 1 to 4
    // and fire nothing.
    const int slot = gLastKey - '0';
    gLastKey = 0;
    if (slot >= 1 && slot <= 4) {
        gChosenWeaponSlot = static_cast<uint8_t>(slot);
        u.missionDelay = FIRE_DELAY_ORDER;
        FireUnitAtTarget(unit, -1);
        // 0 stands for no chosen weapon. It is restored right after the shot so that later fire is
        // not held to this slot.
        gChosenWeaponSlot = 0;
        if (gFireDone) UpdateUnitSpotting(unit, 2, 0);
        u.missionDelay = FIRE_DELAY_DONE;
    }
    ShowMoveRange(unit);
}

int ReplayButtonFrame(int side) {
    if (!gRecorderEnabled) return 910;
    // Maps side 0 to 1 and side 1 to 0; the mask keeps the channel index within the two.
    const int other = 1 - (side & 1);
    return IsChannelUsable(other) && gRecChannel[other].writePos > 0 ? 905 : 900;
}

void OrderReplay(int side) {
    if (AskOrdersQuestion("Replay last player's Turn? (Y/N)") == 'n') return;
    const int other = 1 - (side & 1);
    // The same three conditions that give the button frame 905. They are tested after the
    // question, so with nothing recorded the answer simply has no effect.
    if (!gRecorderEnabled || !IsChannelUsable(other) || gRecChannel[other].writePos <= 0) return;
    ClearHexHighlights();
    ReplayOtherSideTurn(static_cast<int16_t>(side));
    // Keys and clicks given while the turn played belong to no order.
    gLastKey = 0;
    ClearMouseClicks();
}
