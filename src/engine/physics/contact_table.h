#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The physics world's index of contacts by their pair of slots: an open-addressing hash table of
// (slot pair -> record number) with linear probing, so finding, adding, moving and removing a contact
// cost the same however many contacts either collider is in. Grows as needed; never shrinks.
class ContactTable {
public:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    // The record of the pair (in either order), or NONE.
    std::uint32_t Find(std::uint32_t slotA, std::uint32_t slotB) const;
    // Asks the memory for the pair's home cell ahead of a Find; answers nothing and changes nothing.
    void Prefetch(std::uint32_t slotA, std::uint32_t slotB) const {
        if (!cells.empty()) __builtin_prefetch(&cells[Home(KeyOf(slotA, slotB))]);
    }
    // Sets the pair's record, adding the pair when it is not there yet.
    void Set(std::uint32_t slotA, std::uint32_t slotB, std::uint32_t record);
    // Takes the pair out; nothing happens when it is not there.
    void Erase(std::uint32_t slotA, std::uint32_t slotB);
    std::uint32_t size() const { return count; }

private:
    struct Cell {
        std::uint64_t key = EMPTY;
        std::uint32_t record = 0;
    };
    static constexpr std::uint64_t EMPTY = ~std::uint64_t{0};

    static std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
    }
    // A multiplicative hash: slot pairs are small, nearby numbers, and the high bits mix them well.
    size_t Home(std::uint64_t key) const {
        std::uint64_t h = key * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & (cells.size() - 1);
    }
    // The cell holding `key`, or the empty cell where it would go.
    size_t Probe(std::uint64_t key) const;
    void Grow();

    std::vector<Cell> cells;  // a power of two in size, at most half full
    std::uint32_t count = 0;
};

}  // namespace engine
