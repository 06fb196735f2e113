#pragma once

#include <vector>

namespace engine {

class Skeleton;

// Keys for one property of one bone, blended linearly between keys and held before the first and after the
// last. Values are relative to the setup pose: a rotation adds degrees, a translation adds (x, y), a scale
// multiplies the setup scale by (x, y).
class BoneTimeline {
public:
    enum class Property { Rotate, Translate, Scale };
    // `x` carries a rotation's degrees; `y` is unused for rotations.
    struct Key {
        float time = 0;
        float x = 0;
        float y = 0;
    };

    BoneTimeline(Property property, int bone, std::vector<Key> keys);

    // Poses the bone for `time` seconds into the animation; a bone index the skeleton lacks is ignored.
    void Apply(Skeleton& skeleton, float time) const;

    Property property() const { return prop; }
    int bone() const { return boneIndex; }
    const std::vector<Key>& keys() const { return keyList; }

private:
    Property prop;
    int boneIndex;
    std::vector<Key> keyList;
};

}  // namespace engine
