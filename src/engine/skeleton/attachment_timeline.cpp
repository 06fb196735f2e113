/*
 * Gives one slot the attachment named by the key in force at a given time, without blending
 * between keys.
 */
#include "engine/skeleton/attachment_timeline.h"

#include "engine/math/timeline_keys.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

AttachmentTimeline::AttachmentTimeline(int slot, std::vector<Key> keys)
    : slotIndex(slot), keyList(SortedKeys(std::move(keys))) {}

void AttachmentTimeline::Apply(Skeleton& skeleton, float time) const {
    // An empty list must leave here, because the key found below is dereferenced unchecked.
    if (keyList.empty() || slotIndex < 0 || slotIndex >= static_cast<int>(skeleton.slots().size())) return;
    const Key& key = *FindKeySpan(keyList, time).from;
    skeleton.SetAttachment(slotIndex, key.attachmentName);
}

}  // namespace engine
