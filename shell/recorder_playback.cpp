// Playback of a recorder channel. A channel may come from the opponent's file, so every field is
// checked before it is used: records as a loaded game's, pane slots 0..9 that hold a pane, effect
// files that exist, weapons inside the weapon cache, sounds below 256, waits of at most 5 s and a
// view inside the map. A bad event is skipped (its bytes consumed); an unknown type ends the
// channel.
#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/save_check.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/vfx/font_format.h"
#include "shell/animate_shot.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/recorder.h"
#include "shell/sound.h"
#include "shell/text_output.h"
#include "shell/waits.h"
#include "shell/zoomed_terrain.h"

namespace {

// A word is two raw bytes, read back signed, so a field meant as unsigned has to be cast by its
// user.
bool ReadWord(int ch, int16_t* v) {
    return ReadChannelBytes(ch, v, 2);
}

bool ReadWords(int ch, int16_t* v, int n) {
    for (int k = 0; k < n; k++)
        if (!ReadWord(ch, &v[k])) return false;
    return true;
}

// Text passes 1 as first, so it never draws in slot 0; wipes and presents pass 0. A slot outside
// the range, or one without a pane, gives null and the caller skips the event.
VfxPane PaneOfSlot(int slot, int first) {
    return slot >= first && slot < PANE_SLOT_FIXED_COUNT ? gPanes[slot] : nullptr;
}

bool PlayText(int ch) {
    int16_t f[5];
    if (!ReadWords(ch, f, 5)) return false;
    // The length was written as the low 16 bits: 40000 comes back as -25536, and the cast restores
    // it. A negative length would upset both the kept part and the skip below.
    const int length = (uint16_t)f[4];
    char text[REC_TEXT_PLAYED + 1];
    const int kept = length < REC_TEXT_PLAYED ? length : REC_TEXT_PLAYED;
    if (!ReadChannelBytes(ch, text, kept)) return false;
    text[kept] = 0;
    // The bytes that are not drawn must still be consumed, or the next event's type would be read
    // from the middle of this text. Length 200 keeps 119 and skips 81.
    for (int rest = length - kept; rest > 0; rest--) {
        char skipped;
        if (!ReadChannelBytes(ch, &skipped, 1)) return false;
    }
    VfxPane pane = PaneOfSlot(f[0], 1);
    if (!pane) return true;
    // The ink is changed in a local copy, so the shared colour table keeps its own.
    uint8_t colours[256];
    std::memcpy(colours, gColourTables[0], sizeof colours);
    colours[FONT_PIXEL_INK] = (uint8_t)f[3];
    DrawGlyphText(pane, f[1], f[2], colours, text);
    return true;
}

bool IsHexOnMap(int x, int y) {
    return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY;
}

bool PlayShot(int ch) {
    int16_t f[4], effect, weapon, sound;
    uint8_t exact;
    if (!ReadWords(ch, f, 4) || !ReadChannelBytes(ch, &exact, 1) || !ReadWord(ch, &effect) ||
        !ReadWord(ch, &weapon) || !ReadWord(ch, &sound))
        return false;
    // The sign needs its own test, because -50 / 100 truncates to 0 and would pass as file 0. An
    // effect of 1234 belongs to file 12.
    const bool effectOk = effect >= 0 && effect / 100 < ICON_FILE_COUNT;
    if (!effectOk || weapon >= WEAPON_CACHE_SIZE || sound < 0 || sound >= 256) return true;
    int16_t cx = f[2], cy = f[3];
    // A negative first or second word means that the view centres on a map object, numbered by the
    // second word without its sign: -7 gives object 7. Its place is looked up in gLoc instead of
    // using the recorded hex.
    if (f[0] < 0 || f[1] < 0) {
        const int object = f[1] < 0 ? -f[1] : f[1];
        if (object >= MAX_MAP_OBJECTS) return true;
        cx = gLoc[object].x;
        cy = gLoc[object].y;
    }
    gImpactSound = sound;
    // A place off the map only drops the centring; the shot is still animated.
    if (IsHexOnMap(cx, cy)) CentreViewOnHex(cx, cy, 1, gViewSide);
    AnimateShot(f[0], f[1], f[2], f[3], exact ? 1 : 0, effect, weapon);
    return true;
}

bool PlayUnit(int ch) {
    int16_t index;
    UnitRec unit;
    if (!ReadWord(ch, &index) || !ReadChannelBytes(ch, &unit, sizeof unit)) return false;
    if (index < 0 || index >= MAX_UNITS) return true;
    // The validity check works on the table and an index, so the record has to go in first; the
    // old one is kept to undo that.
    const UnitRec before = gUnit[index];
    gUnit[index] = unit;
    if (!IsUnitRecordValid(gUnit, index)) {
        gUnit[index] = before;
        return true;
    }
    // These run only for an accepted record and after it is stored, since LoadUnitWeapons is given
    // nothing but the index.
    LoadUnitWeapons(index);
    CountSideUnits(-1);
    return true;
}

bool PlayLocation(int ch) {
    int16_t index;
    MapObjectRec object;
    if (!ReadWord(ch, &index) || !ReadChannelBytes(ch, &object, sizeof object)) return false;
    // A bad index or place leaves the table alone, yet the event counts as played because its
    // bytes are consumed.
    if (index >= 0 && index < MAX_MAP_OBJECTS && IsObjectPlaceValid(object, gMaxX, gMaxY))
        gLoc[index] = object;
    return true;
}

bool PlayLeader(int ch) {
    int16_t index;
    LeaderRec leader;
    if (!ReadWord(ch, &index) || !ReadChannelBytes(ch, &leader, sizeof leader)) return false;
    if (index >= 0 && index < MAX_LEADERS && IsLeaderRecordValid(leader)) gLeader[index] = leader;
    return true;
}

bool PlayView(int ch) {
    int16_t f[2];
    if (!ReadWords(ch, f, 2)) return false;
    gViewX = f[0];
    gViewY = f[1];
    // The recorded view is stored unchecked, so the clamp has to come before the redraw.
    ClampView();
    RedrawMapView(0, gViewSide);
    return true;
}

bool PlayWipe(int ch) {
    int16_t f[2];
    if (!ReadWords(ch, f, 2)) return false;
    if (VfxPane pane = PaneOfSlot(f[0], 0)) VfxWipePane(pane, (uint16_t)f[1]);
    return true;
}

bool PlayDelay(int ch) {
    int32_t ms;
    if (!ReadChannelBytes(ch, &ms, 4)) return false;
    // A wait of 5000 is kept whole, while 5001 is dropped altogether rather than shortened.
    if (ms > 0 && ms <= REC_DELAY_MOST) DelayMs((uint32_t)ms);
    return true;
}

bool PlayCentre(int ch) {
    int16_t object;
    if (!ReadWord(ch, &object)) return false;
    if (object >= 0 && object < MAX_MAP_OBJECTS && IsHexOnMap(gLoc[object].x, gLoc[object].y))
        CentreViewOnHex(gLoc[object].x, gLoc[object].y, 1, gViewSide);
    return true;
}

} // namespace

// True means that the event's bytes were consumed, even if its content was skipped; false stops
// the loop in PlayBackChannel.
bool PlayBackEvent(int ch) {
    int32_t type;
    if (!ReadChannelBytes(ch, &type, 4)) return false;
    int16_t word;
    switch (type) {
    // Buffers are zeroed when opened, so a zero type is unwritten space and not an event.
    case 0:
        return false;
    case REC_EVENT_TEXT:
        return PlayText(ch);
    case REC_EVENT_SHOT:
        return PlayShot(ch);
    case REC_EVENT_UNIT:
        return PlayUnit(ch);
    case REC_EVENT_LOCATION:
        return PlayLocation(ch);
    case REC_EVENT_LEADER:
        return PlayLeader(ch);
    case REC_EVENT_PRESENT:
        if (!ReadWord(ch, &word)) return false;
        // The slot only decides whether to present at all; PresentScreen is not told which pane it
        // was.
        if (PaneOfSlot(word, 0)) PresentScreen();
        return true;
    case REC_EVENT_VIEW:
        return PlayView(ch);
    case REC_EVENT_WIPE:
        return PlayWipe(ch);
    case REC_EVENT_DELAY:
        return PlayDelay(ch);
    case REC_EVENT_CENTRE:
        return PlayCentre(ch);
    case REC_EVENT_SOUND:
        if (!ReadWord(ch, &word)) return false;
        if (word >= 0 && word < 256) PlaySoundEffect(word);
        return true;
    default:
        // The length of an unknown event cannot be known, so the start of the next one cannot be
        // found. Moving to the write position makes later calls find nothing either.
        gRecChannel[ch].readPos = gRecChannel[ch].writePos;
        return false;
    }
}

int PlayBackChannel(int ch, int32_t max) {
    if (!IsChannelUsable(ch)) return 0;
    // While the flag is 1 RecordEvent writes nothing, so what playback shows is not recorded again
    // through the hooks. The former value is put back, so a caller that had already set the flag
    // keeps it set.
    const uint8_t wasPlaying = gRecPlaying;
    gRecPlaying = 1;
    int played = 0;
    while (played < max && gRecChannel[ch].readPos < gRecChannel[ch].writePos && PlayBackEvent(ch))
        played++;
    gRecPlaying = wasPlaying;
    return played;
}
