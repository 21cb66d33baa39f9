// The map screens' loop and shared commands (see map_screen_loop.h). The orders and deployment
// screens fill the record and its hooks and call RunMapScreenLoop.
#include "screens/map_screen_loop.h"

#include <cctype>

#include "frontend/encyclopaedia.h"
#include "frontend/preferences_screen.h"
#include "gamedata/data_paths.h"
#include "gamedata/preferences.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/fire_range_screen.h"
#include "screens/map_side_screen.h"
#include "screens/message_bar.h"
#include "screens/op_fire_filter_screen.h"
#include "screens/unit_order.h"
#include "shell/button_menus.h"
#include "shell/help_screens.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

const MapCommandRec* FindRow(const MapScreenRec& m, int16_t id, int key) {
    for (int i = 0; i < m.rowCount; ++i)
        if (m.rows[i].id == id && (id != 0 || m.rows[i].key == key)) return &m.rows[i];
    return nullptr;
}

void Command(MapScreenRec& m, int16_t id) {
    m.redraw = true;
    if (const MapCommandRec* row = FindRow(m, id, 0))
        row->act(m);
    else if (m.command)
        m.command(m, id);
    if (m.commandClearsClicks) ClearMouseClicks();
}

// A key that acts asks for the redraw; one that is no key of the screen leaves it.
void Key(MapScreenRec& m, int key) {
    m.redraw = true;
    if (const MapCommandRec* row = FindRow(m, 0, key))
        row->act(m);
    else if (!m.key || !m.key(m, key))
        m.redraw = false;
}

} // namespace

void RunMapScreenLoop(MapScreenRec& m) {
    while (!m.done) {
        if (m.beginPass) m.beginPass(m);
        // The redraw comes before the input is served: it opens the menu again, which drops the
        // key and the clicks waiting, and a key pressed while the last one was acted on would
        // be lost.
        if (m.redraw) m.draw(m);
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        // The key the poll left for the screen's own table; one pressed while the status line
        // serves the window stays for the next poll, which may take it as a hot key.
        const int16_t key = id == MENU_NONE ? gLastKey : 0;
        if (key > 0) gLastKey = 0;
        if (m.polled) m.polled(m, id);
        // The status line serves the window when it describes the map: not before a command,
        // whose questions wait for the next key.
        if (id <= 1) UpdateStatusLine(PALETTE_FRAME, 1);
        if (id > 1 && id != m.ignoredCommand)
            Command(m, id);
        else if (id <= 1 && key > 0)
            Key(m, std::tolower(key));
        if (m.done) break;
        if (!m.redraw && ApplyScrollKeys()) {
            ClearMouseClicks();
            if (m.scrolled) m.scrolled(m);
        }
        if (m.mapInput) m.mapInput(m);
        PresentScreen();
    }
}

void MapNextUnit(MapScreenRec& m) {
    ClearHexHighlights();
    if (m.unit >= 0) m.stepTo(m, NextUnitInOrder(m.unit, m.side, 0));
}

void MapPreviousUnit(MapScreenRec& m) {
    ClearHexHighlights();
    if (m.unit >= 0) m.stepTo(m, PrevUnitInOrder(m.unit));
}

void MapFireRange(MapScreenRec& m) {
    if (m.unit >= 0) RunMapScreenFireRange(m.unit, m.side);
}

static void Zoom(MapScreenRec& m, int step) {
    StepMapZoom(step, m.side);
    if (m.overviewAfterZoom) DrawOverviewMap(m.side, 1);
}

void MapZoomIn(MapScreenRec& m) {
    Zoom(m, 1);
}

void MapZoomOut(MapScreenRec& m) {
    Zoom(m, -1);
}

void MapHelp(MapScreenRec& m) {
    ShowHelpPages(m.helpPage);
}

void MapEncyclopaedia(MapScreenRec&) {
    RunEncyclopaedia();
}

void MapPreferences(MapScreenRec& m) {
    RunPreferencesScreen(m.preferencesCaller, 0);
}

void MapUnitView(MapScreenRec& m) {
    if (m.unit >= 0) MarkVisibleHexes(m.unit);
}

void MapVictoryHexNote(MapScreenRec&) {
    gPref[PREF_OBJ_FLAGS] = gPref[PREF_OBJ_FLAGS] ? 0 : 1;
    ShowBarMessage(gPref[PREF_OBJ_FLAGS] ? "Victory hex display ENABLED"
                                         : "DISABLED Victory hex display",
                   5, 5, 1000);
}

void MapTextNote(MapScreenRec&) {
    gShowMapText = gShowMapText ? 0 : 1;
    ShowBarMessage(gShowMapText ? "Map text ENABLED" : "Map text OFF", 5, 5, 1000);
}

void MapOpFireFilter(MapScreenRec& m) {
    if (m.unit >= 0) RunOpFireFilterScreen(m.unit);
}

void MapUnitLabels(MapScreenRec&) {
    gShowUnitLabels = gShowUnitLabels ? 0 : 1;
}

void AddMapButtons(ButtonMenuRec* menu, const MapButtonRec* first, const MapButtonRec* last) {
    for (const MapButtonRec* b = first; b != last; ++b) {
        AddPictureButtonHotkey(menu, b->id, b->x, b->y, gScreenShapes, b->frame, b->key, "%s", "");
        if (b->help) SetButtonHelp(b->id, "%s", b->help);
    }
}

void AddMapCaptionButton(ButtonMenuRec* menu, int16_t id, int x, int y, const char* caption,
                         int key, const char* help) {
    AddMenuTextAt(id, x, y, menu, "%s", caption);
    if (ButtonRec* b = FindButton(menu, id); b && key) b->hotkey = key;
    SetButtonHelp(id, "%s", help);
}
