#include "engine/physics/broad_phase_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
constexpr double MAX_CELLS = 100'000;
}  // namespace

bool BroadPhaseGrid::Configure(Vector2 min, Vector2 max, float cellSize) {
    bool finite = std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) &&
                  std::isfinite(max.y) && std::isfinite(cellSize);
    double c = finite && cellSize > 0 ? std::ceil((double(max.x) - min.x) / cellSize) : 0;
    double r = finite && cellSize > 0 ? std::ceil((double(max.y) - min.y) / cellSize) : 0;
    if (!(c >= 1 && r >= 1 && c * r <= MAX_CELLS && c <= 65535 && r <= 65535)) {
        std::fprintf(stderr,
                     "physics: grid over (%g, %g)-(%g, %g) with cells of %g refused; the old grid stays\n",
                     double(min.x), double(min.y), double(max.x), double(max.y), double(cellSize));
        return false;
    }
    origin = min;
    gridInvCell = 1.0f / cellSize;
    gridCols = static_cast<int>(c);
    gridRows = static_cast<int>(r);
    UseLayout(false);
    const size_t cells = static_cast<size_t>(gridCols * gridRows);
    bucketEnd.assign(cells * LAYERS, 0);
    bucketCount.assign(cells * LAYERS, 0);
    bucketMask.assign(cells * LAYERS, 0);
    cellLayers.assign(cells, 0);
    usedBuckets.clear();
    usedCells.clear();
    entries.clear();
    return true;
}

void BroadPhaseGrid::ClearOccupied() {
    for (std::uint32_t b : usedBuckets) {
        bucketCount[b] = 0;
        bucketMask[b] = 0;
    }
    for (std::uint32_t c : usedCells) cellLayers[c] = 0;
    usedBuckets.clear();
    usedCells.clear();
}

void BroadPhaseGrid::UseLayout(bool singleCell) {
    invCell = singleCell ? 0 : gridInvCell;
    cols = singleCell ? 1 : gridCols;
    rowCount = singleCell ? 1 : gridRows;
}

void BroadPhaseGrid::Build(const std::vector<GridItem>& items) {
    ClearOccupied();
    const bool singleCell = items.size() < SMALL_FILL;
    UseLayout(singleCell);
    spans.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const GridItem& item = items[i];
        spans[i] = singleCell ? CellSpan{} : SpanOf(item.box);
        ForCells(spans[i], [&](int c) {
            auto b = static_cast<std::uint32_t>(c) * LAYERS + item.layer;
            if (bucketCount[b]++ == 0) usedBuckets.push_back(b);
            bucketMask[b] |= item.mask;
            std::uint32_t& held = cellLayers[static_cast<size_t>(c)];
            if (held == 0) usedCells.push_back(static_cast<std::uint32_t>(c));
            held |= 1u << item.layer;
        });
    }
    // Each bucket's entries are laid out in one run; bucketEnd is the run's start until the fill below
    // has moved it past every entry.
    std::uint32_t total = 0;
    for (std::uint32_t b : usedBuckets) {
        bucketEnd[b] = total;
        total += bucketCount[b];
    }
    entries.resize(total);
    // Filled from left to right, so every bucket comes out sorted by left edge; ties go by item order,
    // so the pair order depends on the items alone.
    SortByLeftEdge(items);
    for (std::uint32_t i : byLeftEdge) {
        const GridItem& item = items[i];
        const CellSpan span = spans[i];
        Entry e{item.box, item.proxy, span.x0, span.y0};
        ForCells(span,
                 [&](int c) { entries[bucketEnd[static_cast<size_t>(c) * LAYERS + item.layer]++] = e; });
    }
}

// Keys are the float's bits, mapped so that unsigned order is numeric order, with the item index in the low
// half as the tie-break, so every key is distinct and the order is fixed by the items alone. The world
// hands over its colliders in the same order step after step and they move little, so the last refill's
// order of item numbers, applied to this refill's items, is nearly sorted: an insertion sort repairs it in
// about one pass. When it is far off (colliders came or went, a crowd arrived) a full sort takes over.
void BroadPhaseGrid::SortByLeftEdge(const std::vector<GridItem>& items) {
    const size_t n = items.size();
    if (byLeftEdge.size() != n) {
        byLeftEdge.resize(n);
        for (size_t k = 0; k < n; ++k) byLeftEdge[k] = static_cast<std::uint32_t>(k);
    }
    keys.resize(n);
    for (size_t k = 0; k < n; ++k) {
        std::uint32_t i = byLeftEdge[k];
        std::uint32_t bits;
        std::memcpy(&bits, &items[i].box.min.x, sizeof bits);
        bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
        keys[k] = (std::uint64_t{bits} << 32) | i;
    }
    const size_t budget = 4 * n + 64;
    size_t moves = 0;
    for (size_t k = 1; k < n && moves <= budget; ++k) {
        std::uint64_t key = keys[k];
        size_t j = k;
        for (; j > 0 && keys[j - 1] > key; --j) keys[j] = keys[j - 1];
        keys[j] = key;
        moves += k - j;
    }
    if (moves > budget) std::sort(keys.begin(), keys.end());
    for (size_t k = 0; k < n; ++k) byLeftEdge[k] = static_cast<std::uint32_t>(keys[k]);
}

}  // namespace engine
