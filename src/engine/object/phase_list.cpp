#include "engine/object/phase_list.h"

#include "engine/object/component.h"

namespace engine {

std::uint32_t& PhaseList::SlotOf(Component& c) const { return c.phaseSlots[static_cast<size_t>(index)]; }

bool PhaseList::Contains(const Component& c) const {
    std::uint32_t slot = c.phaseSlots[static_cast<size_t>(index)];
    return slot < items.size() && items[slot] == &c;
}

void PhaseList::Add(Component& c, bool isLive) {
    SlotOf(c) = static_cast<std::uint32_t>(items.size());
    items.push_back(&c);
    live.push_back(isLive ? 1 : 0);
}

void PhaseList::Remove(Component& c) {
    if (!Contains(c)) return;
    std::uint32_t& slot = SlotOf(c);
    items[slot] = nullptr;
    live[slot] = 0;
    slot = NONE;
    ++holes;
}

void PhaseList::SetLive(Component& c, bool isLive) {
    if (Contains(c)) live[SlotOf(c)] = isLive ? 1 : 0;
}

// Squeezing renumbers every entry behind the first hole, so it waits until a quarter of the list is holes.
void PhaseList::Compact(bool now) {
    if (holes == 0 || (!now && holes * 4 < items.size())) return;
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Component* c = items[i];
        if (!c) continue;
        items[kept] = c;
        live[kept] = live[i];
        SlotOf(*c) = static_cast<std::uint32_t>(kept++);
    }
    items.resize(kept);
    live.resize(kept);
    holes = 0;
}

// The components keep their old slots, which name nothing any more (Contains checks the entry).
void PhaseList::Clear() {
    items.clear();
    live.clear();
    holes = 0;
}

}  // namespace engine
