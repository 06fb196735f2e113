/*
 * Blends a colour between the keys around a time and overwrites the slot's colour with it; the
 * setup colour plays no part, unlike the setup values in a bone timeline.
 */
#include "engine/skeleton/color_timeline.h"

#include "engine/math/timeline_keys.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

ColorTimeline::ColorTimeline(int slot, std::vector<Key> keys)
    : slotIndex(slot), keyList(SortedKeys(std::move(keys))) {}

void ColorTimeline::Apply(Skeleton& skeleton, float time) const {
    if (keyList.empty() || slotIndex < 0 || slotIndex >= static_cast<int>(skeleton.slots().size())) return;
    KeySpan<Key> span = FindKeySpan(keyList, time);
    skeleton.slots()[static_cast<size_t>(slotIndex)].color =
        Color::Lerp(span.from->color, span.to->color, span.t);
}

}  // namespace engine
