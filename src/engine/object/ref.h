#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

#include "engine/object/object.h"

namespace engine {

// A weak handle to a scene object or component. It reads as null once the object has been destroyed,
// so a reference kept across frames can never dangle: check it (or use get()) before every use.
// Going through a Ref whose object is gone (or was never set) with -> or * is a bug; debug builds stop on
// it with an assertion instead of touching a null pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null reference converts implicitly
    Ref(T* object)          // NOLINT: taking a reference to a live object is implicit by design
        : life(object ? object->lifeline() : nullptr), ptr(object) {}
    Ref(T& object) : Ref(&object) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    // The object, or null when it was never set or has been destroyed.
    T* get() const { return life && life->object ? ptr : nullptr; }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Ref(); }

private:
    T* Live() const {
        T* object = get();
        assert(object && "a Ref to a destroyed or unset object was dereferenced");
        return object;
    }

    std::shared_ptr<const Lifeline> life;
    T* ptr = nullptr;
};

}  // namespace engine
