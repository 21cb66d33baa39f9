// The encyclopaedia: every unit type of a chosen nation's order-of-battle file, a page at a time,
// with the hovered type's picture and panel, sorts and filters; a click opens the type's card.
#pragma once

void RunEncyclopaedia();
