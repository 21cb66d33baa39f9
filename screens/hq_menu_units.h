// The HQ menu's unit list (its right half): the side's units by formation in roster order, one
// page at a time, each line with its command mark, its two status marks and a button to pick it.
// The HQ menu draws a page and walks the pages with First and Next.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

struct ButtonMenuRec;

constexpr int16_t HQ_ID_FIRST_PAGE = 8000, HQ_ID_NEXT_PAGE = 8001;
constexpr int HQ_PAGE_FORMATIONS = 19; // formations on a page; the 20th starts the next

struct HqUnitPageRec {
    int16_t start;                 // the page's first formation index
    int16_t next;                  // where Next starts the following page; -1 not cut
    uint8_t shown[MAX_FORMATIONS]; // 1: the formation has unit lines on this page
    int16_t lines;                 // unit lines on the page
};

// Walks the roster of gRosterUnits (built for the side) from page->start and fills the rest of
// the page record; with a menu it also draws the lines, their buttons and First and Next.
void LayOutHqUnitPage(ButtonMenuRec* menu, int side, HqUnitPageRec* page);
// The two status marks of one unit line on the text cursor's row: at x 485 abandoned, knocked
// out, immobile or the damage, at x 465 the radio mark coloured by the unit's command contact.
void DrawFormationStatusColumn(int16_t unit);
// The HQ menu's label of a unit's formation: its letter, with "x" (auxiliary) or "s" (support)
// for a unit that is not a core unit of a running campaign.
const char* HqUnitLabel(int16_t unit);
