// The company screens of the HQ menu: the structure of a company (its HQ platoon, its platoons
// and one platoon's units) and the cross-attachment of a platoon to another company HQ.
#pragma once

#include <cstdint>

constexpr int16_t COMPANY_ID_PLATOON = 100, COMPANY_ID_EXIT = 900, COMPANY_ID_FIRST = 901,
                  COMPANY_ID_NEXT = 902, COMPANY_ID_ATTACH = 903;
constexpr int COMPANY_LIST_ROWS = 30; // ids 100..129

// The company is the formation itself for a company or battle-group HQ, else the formation of
// its higher HQ unit.
void RunCompanyStructureScreen(int16_t formation, int16_t side);
// Puts the platoon under another company HQ: 0 when assigned, 1 when cancelled.
uint8_t RunCrossAttachScreen(int16_t platoon, int16_t platoonHq, int16_t company, int16_t side);
// The company of the formation as the structure screen takes it; -1 when there is none.
int16_t CompanyOfFormation(int16_t formation);
