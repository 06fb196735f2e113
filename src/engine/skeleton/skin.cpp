/*
 * Keeps attachments in an ordered map, where setting null erases the key.
 */
#include "engine/skeleton/skin.h"

namespace engine {

void Skin::SetAttachment(int slotIndex, const std::string& name,
                         std::shared_ptr<const Attachment> attachment) {
    if (!attachment) {
        entries.erase({slotIndex, name});
        return;
    }
    entries[{slotIndex, name}] = std::move(attachment);
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slotIndex, const std::string& name) const {
    auto it = entries.find({slotIndex, name});
    return it == entries.end() ? nullptr : it->second;
}

void Skin::AddSkin(const Skin& other) {
    // Only pointers are copied: both skins share the attachments, but later changes to the other's
    // map do not reach this one.
    for (const auto& [key, attachment] : other.entries) entries[key] = attachment;
}

}  // namespace engine
