#pragma once

namespace engine {

// How Rigidbody2D::AddForce applies its vector: as a force over the next step (velocity gains
// force / mass × dt), or as an impulse that changes the velocity at once by impulse / mass.
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
