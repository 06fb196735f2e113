#pragma once

#include <string>
#include <utility>

namespace engine {

// Something a slot can show or carry: a picture (region), a marked point or a hit polygon. Attachments are
// immutable once built and shared between skins, so a skin built from other skins copies only pointers.
class Attachment {
public:
    enum class Type { Region, Point, BoundingBox };

    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    // The attachment's own name (by default the name it is keyed under in its skin).
    const std::string& name() const { return attachmentName; }
    virtual Type type() const = 0;

    // This attachment as the given kind, or null when it is another kind.
    template <class T>
    const T* As() const {
        return type() == T::TYPE ? static_cast<const T*>(this) : nullptr;
    }

protected:
    explicit Attachment(std::string name) : attachmentName(std::move(name)) {}

private:
    std::string attachmentName;
};

}  // namespace engine
