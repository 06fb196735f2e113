#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/skeleton/attachment.h"

namespace engine {

// A named set of attachments keyed by (slot index, attachment name). A fish skin, a sword skin or a crown is
// a skin; a look made of several is a new skin that adds them in turn.
class Skin {
public:
    using Key = std::pair<int, std::string>;

    explicit Skin(std::string name) : skinName(std::move(name)) {}

    const std::string& name() const { return skinName; }

    // Puts `attachment` under (slotIndex, name), replacing what was there; a null attachment removes the key.
    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<const Attachment> attachment);
    // The attachment under (slotIndex, name), or null.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, const std::string& name) const;
    // Copies every attachment of `other` into this skin; keys present in both take `other`'s attachment.
    void AddSkin(const Skin& other);

    const std::map<Key, std::shared_ptr<const Attachment>>& attachments() const { return entries; }

private:
    std::string skinName;
    std::map<Key, std::shared_ptr<const Attachment>> entries;
};

}  // namespace engine
