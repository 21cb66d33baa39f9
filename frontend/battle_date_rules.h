// The battle date and visibility rules of the set-up screens: keeping the date inside the time in
// which both nations exist after the month or year was stepped, and a random visibility.
#pragma once

// forward 1 after the month was raised, 0 after it was lowered: the month becomes the first (or
// last) month of the battle year in which both nations exist. The year stays.
void ClampMonthToNations(int forward);
// forward 1: a date outside the common time becomes its start; 0: its end.
void ClampYearToNations(int forward);
// Draws gScenario.visibility (1..97 hexes).
void RandomizeVisibility();
