// The REVIEW of the whole map after a battle, with every unit, foxhole and obstacle revealed:
// step through the units, zoom and scroll. The battle report opens it.
#pragma once

#include <cstdint>

constexpr int16_t REVIEW_ID_ZOOM_IN = 9, REVIEW_ID_ZOOM_OUT = 10, REVIEW_ID_EXIT = 21,
                  REVIEW_ID_NEXT = 7, REVIEW_ID_PREVIOUS = 11, REVIEW_ID_FIND = 6,
                  REVIEW_ID_CLEAR = 4;

void RunMapReview();
