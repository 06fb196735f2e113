#include "engine/physics/broad_phase_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
constexpr double MAX_CELLS = 100'000;
constexpr size_t COMPARISON_SORT_LIMIT = 512;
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
    invCell = 1.0f / cellSize;
    cols = static_cast<int>(c);
    rowCount = static_cast<int>(r);
    bucketStart.assign(static_cast<size_t>(cols * rowCount) * LAYERS + 1, 0);
    bucketMask.assign(bucketStart.size() - 1, 0);
    cellLayers.assign(static_cast<size_t>(cols * rowCount), 0);
    entries.clear();
    return true;
}

void BroadPhaseGrid::Build(const std::vector<GridItem>& items) {
    size_t buckets = bucketMask.size();
    cursor.assign(buckets + 1, 0);
    std::fill(bucketMask.begin(), bucketMask.end(), 0u);
    std::fill(cellLayers.begin(), cellLayers.end(), 0u);
    for (const GridItem& item : items)
        ForCells(item.box, [&](int c) {
            size_t b = static_cast<size_t>(c) * LAYERS + item.layer;
            ++cursor[b + 1];
            bucketMask[b] |= item.mask;
            cellLayers[static_cast<size_t>(c)] |= 1u << item.layer;
        });
    for (size_t b = 0; b < buckets; ++b) cursor[b + 1] += cursor[b];
    bucketStart.assign(cursor.begin(), cursor.end());
    entries.resize(cursor[buckets]);
    // Filled from left to right, so every bucket comes out sorted by left edge; ties go by item order,
    // so the pair order depends on the items alone.
    SortByLeftEdge(items);
    for (std::uint32_t i : byLeftEdge) {
        const GridItem& item = items[i];
        Entry e{item.box, item.proxy, static_cast<std::uint16_t>(CellX(item.box.min.x)),
                static_cast<std::uint16_t>(CellY(item.box.min.y))};
        ForCells(item.box,
                 [&](int c) { entries[cursor[static_cast<size_t>(c) * LAYERS + item.layer]++] = e; });
    }
}

// Sorts keys of the float's bits, mapped so that unsigned order is numeric order, with the item index in
// the low half as the tie-break, so every key is distinct and the order is fixed by the items alone. A few
// hundred keys sort faster by comparison; more take a radix sort of four passes of one byte each.
void BroadPhaseGrid::SortByLeftEdge(const std::vector<GridItem>& items) {
    keys.resize(items.size());
    keysSwap.resize(items.size());
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &items[i].box.min.x, sizeof bits);
        bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
        keys[i] = (std::uint64_t{bits} << 32) | i;
    }
    if (keys.size() <= COMPARISON_SORT_LIMIT) std::sort(keys.begin(), keys.end());
    for (int shift = 32; shift < 64 && keys.size() > COMPARISON_SORT_LIMIT; shift += 8) {
        std::array<std::uint32_t, 257> count{};
        for (std::uint64_t k : keys) ++count[((k >> shift) & 0xFFu) + 1];
        for (size_t d = 0; d < 256; ++d) count[d + 1] += count[d];
        for (std::uint64_t k : keys) keysSwap[count[(k >> shift) & 0xFFu]++] = k;
        keys.swap(keysSwap);
    }
    byLeftEdge.resize(items.size());
    for (size_t i = 0; i < keys.size(); ++i) byLeftEdge[i] = static_cast<std::uint32_t>(keys[i]);
}

}  // namespace engine
