// The help screen and the formation information screen: a text file of "game data/text" shown a
// page at a time by the text pager, with BEGINNING, PREVIOUS and MORE and a history of page starts
// for going back. Both run modally until EXIT.
#pragma once

#include <cstdint>

constexpr int HELP_KIND_COUNT = 6; // main, PBEM, game, deployment, editor, map generator
constexpr int PAGE_HISTORY_SIZE = 1000;

// Page history of the two screens: the starts of the pages shown before the current one.
struct PageHistoryRec {
    int32_t starts[PAGE_HISTORY_SIZE];
    int32_t index; // entries in use; entry 0 is the file's start
    int32_t start; // start of the page shown
};

void ResetPageHistory(PageHistoryRec* history);
// MORE: the current start is kept and next becomes the page shown. A full history forgets its
// oldest page after the file's start.
void PushPageStart(PageHistoryRec* history, int32_t next);
// PREVIOUS: the page before the one shown; the file's start when none is kept.
void PopPageStart(PageHistoryRec* history);

// The help screen on "game data/text/help%.3d.txt" of kind 0..5; other kinds show kind 0.
void ShowHelpPages(int kind);
// The formation information screen on "game data/text/ft%-.3d%-.3d.txt".
void ShowFormationText(int nation, int formation);
