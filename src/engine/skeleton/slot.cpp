/*
 * Changes what a slot shows; a null attachment clears the name too.
 */
#include "engine/skeleton/slot.h"

namespace engine {

void Slot::SetAttachment(std::string name, std::shared_ptr<const Attachment> attachment) {
    current = std::move(attachment);
    currentName = current ? std::move(name) : std::string();
}

}  // namespace engine
