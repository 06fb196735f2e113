#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Lifeline {
    Object* object = nullptr;
};

// Base of everything that lives in a scene (game objects and their components). Objects are owned by
// their scene or game object; everyone else holds them through Ref<T>.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    std::uint64_t GetInstanceID() const { return instanceId; }
    const std::shared_ptr<Lifeline>& lifeline() const { return life; }

protected:
    std::string objectName;

private:
    std::shared_ptr<Lifeline> life;
    std::uint64_t instanceId;
};

}  // namespace engine
