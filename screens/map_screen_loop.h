// What the orders and deployment screens share: one loop driven by a record of hooks, the rows of
// the commands both screens offer with their handlers, and a column of buttons as a table.
#pragma once

#include <cstdint>

struct ButtonMenuRec;
struct MapScreenRec;

// A command both map screens offer, bound to the screen's button id, or, with id 0, to a key
// that no button takes.
struct MapCommandRec {
    int16_t id;
    int key;
    void (*act)(MapScreenRec& m);
};

// A map screen. The loop owns the current unit and the flags; the hooks do what is the screen's
// own, and a null hook does nothing.
struct MapScreenRec {
    int side;
    int16_t unit; // the current unit, -1 none
    bool redraw;  // the next pass redraws the whole screen first
    bool done;    // the loop ends
    void* screen; // the screen's own state, for its hooks

    int helpPage;              // the help pages "?" opens
    int preferencesCaller;     // what the preferences screen is told of its caller
    bool overviewAfterZoom;    // a zoom draws the overview panel at once
    int16_t ignoredCommand;    // an id no command answers (Esc on the deployment screen), 0 none
    bool commandClearsClicks;  // the clicks of a pass that gave a command are dropped
    const MapCommandRec* rows; // the shared commands, bound to the screen's ids and keys
    int rowCount;

    void (*beginPass)(MapScreenRec& m); // before the redraw
    void (*draw)(MapScreenRec& m);      // the whole screen, when redraw is set
    // After the poll, before the status line serves the window: id is the poll's answer.
    void (*polled)(MapScreenRec& m, int16_t id);
    void (*command)(MapScreenRec& m, int16_t id);  // a button of the screen's own
    bool (*key)(MapScreenRec& m, int key);         // a key of its own; false: not one
    void (*scrolled)(MapScreenRec& m);             // the arrow keys moved the view
    void (*mapInput)(MapScreenRec& m);             // the clicks on the map and the end of the pass
    void (*stepTo)(MapScreenRec& m, int16_t unit); // "next" or "previous" chose the unit
};

// Until done: the redraw when asked, the window served, the buttons polled, then the first input
// to the commands or the keys, the scrolling and the map's own input; each handler that acts asks
// for the redraw and the later ones wait for the next pass.
void RunMapScreenLoop(MapScreenRec& m);

// The shared commands.
void MapNextUnit(MapScreenRec& m);     // "n"
void MapPreviousUnit(MapScreenRec& m); // "p"
void MapFireRange(MapScreenRec& m);    // "y", the formation's too in formation order mode
void MapZoomIn(MapScreenRec& m);       // "+"
void MapZoomOut(MapScreenRec& m);      // "-"
void MapHelp(MapScreenRec& m);         // "?"
void MapEncyclopaedia(MapScreenRec& m);
void MapPreferences(MapScreenRec& m);
void MapUnitView(MapScreenRec& m);       // "}": every hex the unit sees
void MapVictoryHexNote(MapScreenRec& m); // backslash: the victory flags switched and noted
void MapTextNote(MapScreenRec& m);       // "m": the map's texts switched and noted
void MapOpFireFilter(MapScreenRec& m);   // "0"
void MapUnitLabels(MapScreenRec& m);     // "5": the formation labels on the troops

// A button of a map screen's column: a picture of newbut.shp with its hot key and help text.
struct MapButtonRec {
    int16_t id;
    int16_t x, y;
    int16_t frame;
    int key;
    const char* help;
};

// Adds the buttons in their order: of two buttons with one key the first added answers it.
void AddMapButtons(ButtonMenuRec* menu, const MapButtonRec* first, const MapButtonRec* last);
// A caption button at (x, y) of the column itself, not behind the buttons added before it.
void AddMapCaptionButton(ButtonMenuRec* menu, int16_t id, int x, int y, const char* caption,
                         int key, const char* help);
