#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/aabb.h"

namespace engine {

// A box entered into the broad phase: `proxy` is the caller's index, `layer` (0..31) its physics layer
// and `mask` the layers it may touch. All items of one layer must carry the same mask (the layer's row
// of the collision matrix).
struct GridItem {
    Aabb box;
    std::uint32_t proxy = 0;
    std::uint32_t layer = 0;
    std::uint32_t mask = 0;
};

// A uniform grid of square cells over a play area, refilled each step (no allocation once warmed up). A
// box is entered in every cell it covers; boxes beyond the area fall into the border cells, so nothing is
// ever lost, only tested against more neighbours. Each cell keeps its boxes in one bucket per layer,
// sorted by left edge: a pair search never looks at two layers that cannot touch, and sweeps each pair of
// buckets along x, stopping as soon as the boxes lie apart. A refill touches only the cells that hold
// something, and sorts by repairing the previous step's order, which moving boxes barely disturb.
// A refill of fewer than SMALL_FILL boxes puts them all in one cell: a match's hundred colliders meet
// only a few pairs of layers, and sweeping those buckets costs less than spreading the boxes over cells.
class BroadPhaseGrid {
public:
    static constexpr int LAYERS = 32;
    static constexpr size_t SMALL_FILL = 256;

    BroadPhaseGrid() { Configure({-6800, -3400}, {6800, 3400}, 512); }

    // Covers [min, max] with cells of `cellSize` world units. Refused (false, one line on stderr) for an
    // empty or non-finite area, a cell size that is not positive, more than a hundred thousand cells or
    // more than 65535 in a row or column.
    bool Configure(Vector2 min, Vector2 max, float cellSize);
    // Replaces the contents with `items`; their boxes must be valid (Aabb::valid) and layers 0..31. It is
    // quickest when the items come in the same order as in the last call.
    void Build(const std::vector<GridItem>& items);

    // Calls onPair(proxyA, proxyB) once for each pair of items whose boxes overlap and whose masks hold
    // each other's layer, in an order fixed by the items alone. Returns the pairs whose boxes were compared.
    template <class F>
    std::int64_t ForEachPair(F&& onPair) const;
    // Calls onItem(proxy) once for each item whose box overlaps `box`.
    template <class F>
    void Query(const Aabb& box, F&& onItem) const;

    // The configured layout, whichever one the last refill used.
    int columns() const { return gridCols; }
    int rows() const { return gridRows; }

private:
    // An item as stored in a bucket, with the cell of its lower-left corner.
    struct Entry {
        Aabb box;
        std::uint32_t proxy = 0;
        std::uint16_t cellX = 0;
        std::uint16_t cellY = 0;
    };

    int CellX(float x) const { return Clamp((x - origin.x) * invCell, cols); }
    int CellY(float y) const { return Clamp((y - origin.y) * invCell, rowCount); }
    // Cell coordinate of a scaled position; NaN and everything outside land on the border.
    static int Clamp(float f, int count) {
        if (!(f >= 0)) return 0;
        if (f >= static_cast<float>(count)) return count - 1;
        return static_cast<int>(f);
    }
    // The cells a box covers, as inclusive column and row ranges.
    struct CellSpan {
        std::uint16_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    CellSpan SpanOf(const Aabb& box) const {
        return {static_cast<std::uint16_t>(CellX(box.min.x)), static_cast<std::uint16_t>(CellX(box.max.x)),
                static_cast<std::uint16_t>(CellY(box.min.y)), static_cast<std::uint16_t>(CellY(box.max.y))};
    }
    template <class F>
    void ForCells(CellSpan span, F&& f) const {
        for (int y = span.y0; y <= span.y1; ++y)
            for (int x = span.x0; x <= span.x1; ++x) f(y * cols + x);
    }
    // The rest of the pair test once b is known to start within a's x range, in cell (x, y) of the sweep:
    // the boxes overlap in y, and the pair belongs to this cell. Two boxes share many cells; the pair
    // belongs to the one holding the corner where their overlap begins, which both of them cover.
    // Written without early exits: the answer is hard to guess, so branches would mostly mispredict.
    static bool Meet(const Entry& a, const Entry& b, int x, int y) {
        unsigned overlapY = unsigned{a.box.min.y <= b.box.max.y} & unsigned{b.box.min.y <= a.box.max.y};
        unsigned owned =
            unsigned{std::max(a.cellX, b.cellX) == x} & unsigned{std::max(a.cellY, b.cellY) == y};
        return (overlapY & owned) != 0;
    }
    std::uint32_t BucketBegin(size_t bucket) const { return bucketEnd[bucket] - bucketCount[bucket]; }
    // Empties the buckets and cells the last refill used.
    void ClearOccupied();
    // Lays the next refill out over the configured cells, or over a single cell holding everything.
    void UseLayout(bool singleCell);
    // Pairs within one bucket, or between two buckets, each sorted by left edge.
    template <class F>
    std::int64_t SweepOne(int cell, std::uint32_t begin, std::uint32_t end, F& onPair) const;
    template <class F>
    std::int64_t SweepTwo(int cell, std::uint32_t a, std::uint32_t endA, std::uint32_t b, std::uint32_t endB,
                          F& onPair) const;
    template <class F>
    std::int64_t PairsInCell(int cell, F& onPair) const;

    Vector2 origin;
    // The layout of the last refill: the configured one, or one cell (a zero invCell maps every
    // position to it).
    float invCell = 1;
    int cols = 1;
    int rowCount = 1;
    float gridInvCell = 1;  // as configured
    int gridCols = 1;
    int gridRows = 1;
    // Bucket b = cell * LAYERS + layer holds the bucketCount[b] entries that end at bucketEnd[b]; only
    // the buckets in `usedBuckets` and the cells in `usedCells` hold anything.
    std::vector<std::uint32_t> bucketEnd;
    std::vector<std::uint32_t> bucketCount;
    std::vector<std::uint32_t> bucketMask;  // union of the masks in each bucket
    std::vector<std::uint32_t> cellLayers;  // per cell, a bit for each layer whose bucket holds anything
    std::vector<std::uint32_t> usedBuckets;
    std::vector<std::uint32_t> usedCells;  // in the order the refill first entered them
    void SortByLeftEdge(const std::vector<GridItem>& items);

    std::vector<std::uint32_t> byLeftEdge;  // item indices, sorted by the left edge of their boxes
    std::vector<CellSpan> spans;            // by item, the cells the refill entered it in
    std::vector<std::uint64_t> keys;        // sort scratch: (ordered left edge << 32) | item index
    std::vector<Entry> entries;
};

template <class F>
std::int64_t BroadPhaseGrid::SweepOne(int cell, std::uint32_t begin, std::uint32_t end, F& onPair) const {
    const Entry* items = entries.data();  // a local: the callback cannot make the loops reload it
    const int x = cell % cols, y = cell / cols;
    std::int64_t compared = 0;
    for (std::uint32_t a = begin; a < end; ++a) {
        const Entry& ia = items[a];
        std::uint32_t b = a + 1;
        for (; b < end && items[b].box.min.x <= ia.box.max.x; ++b)
            if (Meet(ia, items[b], x, y)) onPair(ia.proxy, items[b].proxy);
        compared += b - a - 1;
    }
    return compared;
}

// Whichever box starts first scans the other bucket for boxes that start before it ends, so each
// overlapping pair is met exactly once.
template <class F>
std::int64_t BroadPhaseGrid::SweepTwo(int cell, std::uint32_t a, std::uint32_t endA, std::uint32_t b,
                                      std::uint32_t endB, F& onPair) const {
    const Entry* items = entries.data();
    const int x = cell % cols, y = cell / cols;
    std::int64_t compared = 0;
    auto scan = [&](const Entry& first, std::uint32_t from, std::uint32_t end) {
        std::uint32_t k = from;
        for (; k < end && items[k].box.min.x <= first.box.max.x; ++k)
            if (Meet(first, items[k], x, y)) onPair(first.proxy, items[k].proxy);
        compared += k - from;
    };
    while (a < endA && b < endB) {
        if (items[a].box.min.x <= items[b].box.min.x)
            scan(items[a++], b, endB);
        else
            scan(items[b++], a, endA);
    }
    return compared;
}

template <class F>
std::int64_t BroadPhaseGrid::PairsInCell(int cell, F& onPair) const {
    const size_t first = static_cast<size_t>(cell) * LAYERS;
    std::array<std::uint32_t, LAYERS> layer, begin, end, mask;
    size_t count = 0;
    for (std::uint32_t held = cellLayers[static_cast<size_t>(cell)]; held != 0; held &= held - 1) {
        auto l = static_cast<std::uint32_t>(std::countr_zero(held));
        layer[count] = l;
        begin[count] = BucketBegin(first + l);
        end[count] = bucketEnd[first + l];
        mask[count++] = bucketMask[first + l];
    }
    std::int64_t compared = 0;
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i; j < count; ++j) {
            if (!((mask[i] >> layer[j]) & (mask[j] >> layer[i]) & 1u)) continue;
            compared += i == j ? SweepOne(cell, begin[i], end[i], onPair)
                               : SweepTwo(cell, begin[i], end[i], begin[j], end[j], onPair);
        }
    return compared;
}

template <class F>
std::int64_t BroadPhaseGrid::ForEachPair(F&& onPair) const {
    std::int64_t compared = 0;
    for (std::uint32_t c : usedCells) compared += PairsInCell(static_cast<int>(c), onPair);
    return compared;
}

template <class F>
void BroadPhaseGrid::Query(const Aabb& box, F&& onItem) const {
    if (!box.valid()) return;
    int qx = CellX(box.min.x), qy = CellY(box.min.y);
    ForCells(SpanOf(box), [&](int c) {
        int x = c % cols, y = c / cols;
        for (std::uint32_t held = cellLayers[static_cast<size_t>(c)]; held != 0; held &= held - 1) {
            size_t bucket = static_cast<size_t>(c) * LAYERS + static_cast<size_t>(std::countr_zero(held));
            for (std::uint32_t i = BucketBegin(bucket); i < bucketEnd[bucket]; ++i) {
                const Entry& e = entries[i];
                if (e.box.Overlaps(box) && std::max<int>(e.cellX, qx) == x && std::max<int>(e.cellY, qy) == y)
                    onItem(e.proxy);
            }
        }
    });
}

}  // namespace engine
