#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/fish_species.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/skeleton/skeleton_data.h"

namespace game {

// The fish body skeleton shared by the player, the bots, the bosses and every fish preview. The fish faces
// +x with its body centre at the origin. Bones: "root" > "bone" (the body, followed by the body hit area) >
// "head" (the snout, carrying the sword mount), "tail", "fin", "fin_top", "crown". Skins: one per fish type
// ("1".."23"), "default" for the arena boss (also the fallback of every lookup, so every fish skin fills the
// same attachments), and "crown_1".."crown_3", which hold only the crown slot and are layered over a fish.
// The body, tail, pattern, fin and eye regions are white: their drawings ("fish/<skin>/<slot>") carry the
// species' own colours; so does the crown ("crown/crown_<n>").
class FishSkeletonBuilder {
public:
    static inline const std::string SKELETON_NAME = "fish";
    static inline const std::string BONE_ROOT = "root";
    static inline const std::string BONE_BODY = "bone";
    static inline const std::string BONE_HEAD = "head";
    static inline const std::string BONE_TAIL = "tail";
    static inline const std::string BONE_FIN = "fin";
    static inline const std::string BONE_FIN_TOP = "fin_top";
    static inline const std::string BONE_CROWN = "crown";
    // Slots back to front; each shows the attachment of its own name.
    static inline const std::string SLOT_TAIL = "tail";
    static inline const std::string SLOT_FIN_TOP = "fin_top";
    static inline const std::string SLOT_BODY = "body";
    static inline const std::string SLOT_PATTERN = "pattern";
    static inline const std::string SLOT_FIN = "fin";
    static inline const std::string SLOT_EYE = "eye";
    static inline const std::string SLOT_WEAPON = "weapon";                // point "weapon": the sword mount
    static inline const std::string SLOT_BOUNDING_FISH = "bounding_fish";  // box "bounding_fish" on "bone"
    static inline const std::string SLOT_CROWN = "crown";
    static inline const std::string ANIM_SWIM = "Swim";
    static inline const std::string ANIM_SWIM_FAST = "Swim_fast";
    static inline const std::string ANIM_IDLE = "idle";
    static constexpr int FISH_SKIN_COUNT = 23;
    static constexpr int CROWN_COUNT = 3;
    // Skeleton units of a fish of relative length (and height) 1.
    static constexpr float UNIT = 16;
    // A glowing eye's halo, as a multiple of the eye's diameter (the eye's region is that big).
    static constexpr float EYE_GLOW_REACH = 1.9f;

    // Where the pictures of one species sit in the body bone's space (setup pose): the outlines the art
    // fills and the region box of each slot around them. The hit outline is made of `body` and the lobes of
    // `tail`, so what is drawn is what is hit.
    struct Layout {
        // Convex, counter-clockwise: from the snout over the back to the tail joint, and along the belly
        // back.
        std::vector<engine::Vector2> body;
        // Counter-clockwise: from the body's upper joint corner round the lobes to its lower one, closed by a
        // root that reaches under the body (so a swinging tail never shows a gap).
        std::vector<engine::Vector2> tail;
        // The dorsal fin over the back, its base reaching under the body.
        std::vector<engine::Vector2> finTop;
        // The side fin, hinged on the fin bone.
        std::vector<engine::Vector2> fin;
        engine::Vector2 eye;   // the eye's centre
        float eyeSize = 1;     // its diameter
        engine::Rect bodyBox;  // also the pattern's box
        engine::Rect tailBox;
        engine::Rect finTopBox;
        engine::Rect finBox;
        engine::Rect eyeBox;

        // The body's lower and upper edge at `x` (clamped to the body's length), as {lower, upper}.
        engine::Vector2 SpanAt(float x) const;
    };

    // The whole skeleton; a fish type missing from `species` is drawn as FishSpecies::Plain().
    static std::shared_ptr<const engine::SkeletonData> Build(const std::map<int, FishSpecies>& species,
                                                             const FishSpecies& boss);
    // Fills skin `name` of the fish skeleton `data` with the parts, mount point and hit outline of `species`.
    static void AddFishSkin(engine::SkeletonData& data, const std::string& name, const FishSpecies& species);
    // Fills "crown_<crown>" (1 bronze, 2 silver, 3 gold; rank 1 wears crown 3).
    static void AddCrownSkin(engine::SkeletonData& data, int crown);
    static std::string CrownSkinName(int crown) { return "crown_" + std::to_string(crown); }
    // The drawing names of a fish skin's part ("fish/<skin>/<slot>") and of a crown ("crown/crown_<n>").
    static std::string PartPath(const std::string& skin, const std::string& slot) {
        return "fish/" + skin + "/" + slot;
    }
    static std::string CrownPath(int crown) { return "crown/" + CrownSkinName(crown); }
    // The species of fish type `type`, or FishSpecies::Plain() for a type missing from `species`.
    static FishSpecies SpeciesOf(const std::map<int, FishSpecies>& species, int type);
    // The crown's region size in skeleton units: the better the crown, the bigger.
    static engine::Vector2 CrownSize(int crown);
    // Where `species`' parts go: the layout AddFishSkin places its regions and hit outline by.
    static Layout LayoutOf(const FishSpecies& species);
    // The body's hit outline in the body bone's space: counter-clockwise, from the snout over the back to a
    // forked tail and along the belly back to the snout (concave at the tail), through every other point of
    // the drawn body outline.
    static std::vector<engine::Vector2> BodyOutline(const FishSpecies& species);

private:
    static void AddBonesAndSlots(engine::SkeletonData& data);
    static void AddAnimations(engine::SkeletonData& data);
};

}  // namespace game
