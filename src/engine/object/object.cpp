/*
 * Numbers objects from 1 and clears the lifeline on destruction, so Refs read null.
 */
#include "engine/object/object.h"

namespace engine {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<Lifeline>(Lifeline{this})), instanceId(nextInstanceId++) {}

Object::~Object() { life->object = nullptr; }

}  // namespace engine
