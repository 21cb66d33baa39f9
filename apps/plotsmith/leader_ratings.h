// The ratings dialog's rule: six ratings (unit morale and experience, leader rally and the three
// command ratings) set for every unit and leader of one nation, each to a fixed value or rolled
// between a low and a high value.
#pragma once

#include <string>

enum RatingKind {
    RATING_MORALE,
    RATING_EXPERIENCE,
    RATING_RALLY,
    RATING_INF_COMMAND,
    RATING_ARM_COMMAND,
    RATING_ART_COMMAND,
    RATING_KINDS,
};

struct RatingEntryRec {
    bool apply = true;
    std::string low = "50", high = "65";
    bool range = true;
};

struct RatingsRec {
    std::string nation = "0";
    RatingEntryRec entry[RATING_KINDS];
};

// "Morale", "Experience", "Rally", "InfCommand", "ArmCommand", "ArtCommand".
extern const char* const kRatingWords[RATING_KINDS];

// Applies the entries. A rating's text that is not a whole number ends it with nothing changed
// and *message naming it; a high not above the low becomes the low with its range off (written
// back into the entries). Units and leaders are chosen by their order-of-battle nation; nation 0
// (or one that is not a number) changes nothing. Returns the units and leaders changed.
int ApplyLeaderRatings(RatingsRec* ratings, std::string* message);
