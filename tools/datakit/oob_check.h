// The well-formedness check of an order-of-battle file: its size, the fixed types, classes, value
// ranges the rules rely on, date ranges, and templates whose units exist and are in service over
// the template's whole range; and that the force headquarters can be bought in every month the
// nation exists. Run by the kit's tests and by oobdump --check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct OobNationRangeRec {
    int firstMonth = 1, firstYear = 46, lastMonth = 12, lastYear = 120;
};

// The problems found, one line each; empty when the file is well formed.
std::vector<std::string> CheckOobImage(const std::vector<uint8_t>& image, int nation,
                                       const OobNationRangeRec& range);

// True when the file offers a unit type of the class, of its own nation and in service, at the
// date (month 1..12, year from 1900).
bool OobClassInService(const std::vector<uint8_t>& image, int unitClass, int month, int year);
