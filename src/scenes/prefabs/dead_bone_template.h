#pragma once

#include <string>

#include "engine/object/prefab.h"

namespace game {

// Values of the stand-alone bone-splitting effect.
struct DeadBoneValues {
    std::string boneUpSpriteName = "bone_up";
    std::string boneDownSpriteName = "bone_down";
};

// The effect: DeadBone with children "bone-up" and "bone-down", each a sprite starting transparent.
engine::Prefab DeadBoneTemplate(const DeadBoneValues& values);

}  // namespace game
