#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

class Component;

// The behaviours one frame phase walks, in the order they joined, with a dense flag beside each saying
// whether it is live (enabled on an active object). A walk reads only the flags of the many switched-off
// behaviours (a pool of meat, a dead fish's effects), never their memory. Leaving the list only empties
// the entry, so a walk under way never skips or repeats anyone; the holes are squeezed out between walks.
// Each component remembers where it stands in each of the scene's lists (`Component::phaseSlots`).
class PhaseList {
public:
    static constexpr std::uint32_t NONE = 0xffffffffu;

    // `which` names the component's slot this list keeps (0 .. Component::PHASE_LISTS - 1).
    explicit PhaseList(int which) : index(which) {}

    void Add(Component& c, bool live);
    // Empties the component's entry; no-op when it is not in the list.
    void Remove(Component& c);
    void SetLive(Component& c, bool live);
    bool Contains(const Component& c) const;

    // Calls f(Component&) for each entry live at its turn, among those present when the walk began.
    // Switched-off behaviours sit in runs (a pool of pickups made together), so the flags are read eight
    // at a time and a run of zeros is passed in one step.
    template <class F>
    void ForEachLive(F&& f) {
        const size_t n = items.size();
        for (size_t i = 0; i < n;) {
            if (i + RUN <= n && NoneLive(i)) {
                i += RUN;
                continue;
            }
            if (live[i]) f(*items[i]);
            ++i;
        }
    }
    // Squeezes out the emptied entries once they are a good share of the list (or always, when `now`).
    void Compact(bool now = false);
    void Clear();
    size_t size() const { return items.size(); }

private:
    static constexpr size_t RUN = sizeof(std::uint64_t);

    std::uint32_t& SlotOf(Component& c) const;
    // True when none of the RUN flags from `first` on is set.
    bool NoneLive(size_t first) const {
        std::uint64_t flags;
        std::memcpy(&flags, live.data() + first, RUN);
        return flags == 0;
    }

    int index;
    std::vector<Component*> items;  // null where a behaviour left
    std::vector<std::uint8_t> live;
    size_t holes = 0;
};

}  // namespace engine
