#include "engine/physics/contact_table.h"

namespace engine {

namespace {
constexpr size_t FIRST_SIZE = 64;
}  // namespace

size_t ContactTable::Probe(std::uint64_t key) const {
    size_t mask = cells.size() - 1;
    size_t i = Home(key);
    while (cells[i].key != EMPTY && cells[i].key != key) i = (i + 1) & mask;
    return i;
}

std::uint32_t ContactTable::Find(std::uint32_t slotA, std::uint32_t slotB) const {
    if (count == 0) return NONE;
    const Cell& cell = cells[Probe(KeyOf(slotA, slotB))];
    return cell.key == EMPTY ? NONE : cell.record;
}

void ContactTable::Set(std::uint32_t slotA, std::uint32_t slotB, std::uint32_t record) {
    if (2 * (size_t{count} + 1) > cells.size()) Grow();
    std::uint64_t key = KeyOf(slotA, slotB);
    Cell& cell = cells[Probe(key)];
    if (cell.key == EMPTY) ++count;
    cell = {key, record};
}

// Removal shifts the cells after the hole back when their probe path crosses it, so no search ever stops
// at a hole in front of its key.
void ContactTable::Erase(std::uint32_t slotA, std::uint32_t slotB) {
    if (count == 0) return;
    size_t mask = cells.size() - 1;
    size_t hole = Probe(KeyOf(slotA, slotB));
    if (cells[hole].key == EMPTY) return;
    --count;
    for (size_t i = (hole + 1) & mask; cells[i].key != EMPTY; i = (i + 1) & mask) {
        size_t home = Home(cells[i].key);
        // Cell i may move into the hole when its home does not lie in the circular range (hole, i].
        bool homeAfterHole = ((i - home) & mask) < ((i - hole) & mask);
        if (homeAfterHole) continue;
        cells[hole] = cells[i];
        hole = i;
    }
    cells[hole] = Cell{};
}

void ContactTable::Grow() {
    std::vector<Cell> old = std::move(cells);
    cells.assign(old.empty() ? FIRST_SIZE : old.size() * 2, Cell{});
    for (const Cell& c : old)
        if (c.key != EMPTY) cells[Probe(c.key)] = c;
}

}  // namespace engine
