// One number for a whole map: the hex records and every tile plane of the map's own columns, the
// map size and flags and the victory hexes. tools/mapgen prints it and the generator's golden
// tests compare it, so one seed must give one hash in every build.
#pragma once

#include <cstdint>

uint64_t HashMapTables();
