// The edge build against the previous way of working it out, kept here as it was: every hex of
// random maps of every map size, ground type (damaged ids too), height and flag, built whole; and
// the update after random changes of grounds, heights, flags and edges, or of the map's size,
// against a whole build of the previous code.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "gamedata/map_access.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "shell/hex_edges.h"
#include "shell/hex_geometry.h"
#include "tests/fixtures/game_tables.h"

namespace {

// The edge build as it was before it left out the hexes with no higher neighbour, unchanged.
namespace previous {

int32_t EdgeKey(const GroundTypeRec& g) {
    return g.edgeClass + g.level * 1000;
}

void BuildEdgesOfHex(int16_t x, int16_t y) {
    EdgeRec* edge = EdgeAt(x, y);
    edge->count = 0;
    const GroundTypeRec& own = GroundTypeRow(GetHexPlane(gTerId, x, y));
    if (own.edgeClass < 0) return;

    int16_t candidate[6];
    for (int16_t d = 0; d < 6; ++d) {
        candidate[d] = -1;
        int16_t nx, ny;
        StepHexInDirection(d, 1, x, y, &nx, &ny);
        if (IsHexOnMapBorder(nx, ny)) continue;
        const int16_t n = GetHexPlane(gTerId, nx, ny);
        const GroundTypeRec& other = GroundTypeRow(n);
        if (other.edgeClass >= 0 && EdgeKey(other) > EdgeKey(own)) candidate[d] = n;
    }

    HexRec* hex = HexAt(x, y);
    uint8_t count = 0;
    for (;;) {
        int16_t b = -1;
        for (int16_t d = 0; d < 6; ++d) {
            if (candidate[d] < 0) continue;
            if (b < 0 || EdgeKey(GroundTypeRow(candidate[d])) < EdgeKey(GroundTypeRow(b))) {
                b = candidate[d];
            }
        }
        if (b < 0) break;
        const GroundTypeRec& higher = GroundTypeRow(b);
        const int16_t alternate = higher.family < 0 ? b : higher.family;
        const int16_t tileGround = own.level == higher.level ? alternate : b;
        uint8_t sides = 0;
        for (int16_t d = 0; d < 6; ++d) {
            if (candidate[d] == b) sides |= static_cast<uint8_t>(1 << d);
        }
        for (int k = EDGE_FRAME_COUNT - 1; k >= 0 && sides != 0; --k) {
            const uint8_t mask = EDGE_FRAME_MASKS[k];
            if ((sides & mask) != mask) continue;
            sides = static_cast<uint8_t>(sides & ~mask);
            if (count < 6) {
                edge->tile[count++] =
                    static_cast<uint16_t>(GroundTypeRow(tileGround).tileFile * TILES_PER_FILE + k);
            }
            if (own.level < higher.level) {
                if (hex->height >= 0) hex->height = static_cast<int16_t>(higher.level * 10 - 5);
                hex->flags |= HEX_SLOPE;
            }
        }
        for (int16_t d = 0; d < 6; ++d) {
            if (candidate[d] == b) candidate[d] = -1;
        }
    }
    edge->count = count;
}

void BuildHexEdges() {
    const int w = MapWidth(), h = MapHeight();
    for (int16_t x = 0; x < w; ++x) {
        for (int16_t y = 0; y < h; ++y) BuildEdgesOfHex(x, y);
    }
}

} // namespace previous

// What a build reads and writes.
struct EdgeTables {
    std::vector<int16_t> ground{gTerId, gTerId + MAP_HEX_COUNT};
    std::vector<HexRec> block{gBlock, gBlock + MAP_HEX_COUNT};
    std::vector<EdgeRec> edge{gEdge, gEdge + MAP_HEX_COUNT};
    void Restore() const {
        std::copy(ground.begin(), ground.end(), gTerId);
        std::copy(block.begin(), block.end(), gBlock);
        std::copy(edge.begin(), edge.end(), gEdge);
    }
};

// Byte for byte: heights, flags and edge records (the tiles past an edge's count too).
void ExpectSameTables(const EdgeTables& want, const char* what) {
    const EdgeTables got;
    for (int i = 0; i < MAP_HEX_COUNT; ++i) {
        const bool sameHex = std::memcmp(&got.block[i], &want.block[i], sizeof(HexRec)) == 0;
        const bool sameEdges = std::memcmp(&got.edge[i], &want.edge[i], sizeof(EdgeRec)) == 0;
        if (sameHex && sameEdges) continue;
        FAIL() << what << ": " << (sameHex ? "the edges of hex " : "hex ") << i / MAP_COLUMN_STRIDE
               << "," << i % MAP_COLUMN_STRIDE;
    }
}

// A ground id for a random hex: mostly one of a few family members (hills of several levels,
// rough and water ground), now and then any row of the table or an id outside it.
int16_t RandomGround(std::mt19937& random) {
    const int pick = static_cast<int>(random() % 20);
    if (pick == 0) return static_cast<int16_t>(static_cast<int>(random() % 560) - 5);
    const int16_t bases[] = {1, 5, 10, 18, 36, 40};
    return GroundFamilyMember(bases[random() % 6], static_cast<int16_t>(random() % 5));
}

// Patches of grounds, heights and flags (the slope flag among them) over the whole table.
void RandomMap(std::mt19937& random) {
    const int w = 3 + static_cast<int>(random() % (MAP_MAX_X - 2));
    const int h = 3 + static_cast<int>(random() % (MAP_MAX_Y - 2));
    MakeTestMap(w, h);
    for (int patch = 0; patch < 300; ++patch) {
        const int x0 = static_cast<int>(random() % MAP_MAX_X);
        const int y0 = static_cast<int>(random() % MAP_MAX_Y);
        const int size = 1 + static_cast<int>(random() % 12);
        const int16_t ground = RandomGround(random);
        const int16_t height = static_cast<int16_t>(static_cast<int>(random() % 60) - 10);
        const uint32_t flags =
            (random() % 3 == 0 ? HEX_SLOPE : 0) | (random() % 4 == 0 ? HEX_TREES : 0);
        for (int x = x0; x < x0 + size && x < MAP_MAX_X; ++x)
            for (int y = y0; y < y0 + size && y < MAP_MAX_Y; ++y) {
                gTerId[HexIndex(x, y)] = ground;
                gBlock[HexIndex(x, y)].height = height;
                gBlock[HexIndex(x, y)].flags = flags;
            }
    }
}

// What the map's passes do between two builds: a few hexes of new ground, height or flags, an
// edge cleared (the border's), now and then the map's size.
void RandomChanges(std::mt19937& random) {
    const int changes = static_cast<int>(random() % 40);
    for (int k = 0; k < changes; ++k) {
        const int x = static_cast<int>(random() % MapWidth());
        const int y = static_cast<int>(random() % MapHeight());
        HexRec& hex = gBlock[HexIndex(x, y)];
        switch (random() % 5) {
        case 0:
            gTerId[HexIndex(x, y)] = RandomGround(random);
            break;
        case 1:
            hex.height = static_cast<int16_t>(static_cast<int>(random() % 60) - 10);
            break;
        case 2:
            hex.flags ^= HEX_SLOPE;
            break;
        case 3:
            gEdge[HexIndex(x, y)].count = 0;
            break;
        default:
            hex.flags ^= HEX_ROAD; // read by no build
            break;
        }
    }
    if (random() % 8 == 0)
        SetMapSize(3 + static_cast<int>(random() % (MAP_MAX_X - 2)), MapHeight());
}

struct HexEdgesPrevious : ::testing::Test {
    void TearDown() override {
        MakeTestMap();
        ResetGameTables();
    }
};

TEST_F(HexEdgesPrevious, AWholeBuildGivesThePreviousEdgesHeightsAndFlags) {
    std::mt19937 random(42);
    for (int map = 0; map < 30; ++map) {
        RandomMap(random);
        const EdgeTables start;
        previous::BuildHexEdges();
        const EdgeTables want;
        start.Restore();
        BuildHexEdges();
        ExpectSameTables(want, "whole build");
        if (HasFatalFailure()) return;
    }
}

TEST_F(HexEdgesPrevious, AnUpdateAfterChangesGivesWhatAWholeBuildGives) {
    std::mt19937 random(7);
    for (int map = 0; map < 12; ++map) {
        RandomMap(random);
        BuildHexEdges();
        for (int round = 0; round < 12; ++round) {
            RandomChanges(random);
            const EdgeTables start;
            previous::BuildHexEdges();
            const EdgeTables want;
            start.Restore();
            UpdateHexEdges();
            ExpectSameTables(want, "update");
            if (HasFatalFailure()) return;
        }
    }
}

} // namespace
