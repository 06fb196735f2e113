#include "art/prop_skeletons.h"

#include <array>

#include "art/merfolk_look.h"
#include "art/skeleton_parts.h"

namespace game {

using namespace engine;

namespace {
// A slot showing the attachment of its own name, on `bone`.
int AddSlot(SkeletonData& data, const std::string& name, int bone, Color color = Color::white()) {
    return data.AddSlot({.name = name, .bone = bone, .attachmentName = name, .color = color});
}

// A region named after its slot, drawn as "<skeleton>/<skin>/<slot>".
void Part(SkeletonData& data, Skin& skin, int slot, Vector2 center, Vector2 size, Color color,
          float rotation = 0) {
    const std::string& name = data.slots()[static_cast<size_t>(slot)].name;
    SkeletonParts::Region(skin, slot, name, data.name() + "/" + skin.name() + "/" + name, center, size, color,
                          rotation);
}

// Every part is drawn in its own colours (PropArt), so the regions are white; slot colours and the skeleton
// tint still fade and flash them.
constexpr Color DRAWN = Color::white();
}  // namespace

std::shared_ptr<const SkeletonData> PropSkeletons::TreasureKey() {
    auto data = std::make_shared<SkeletonData>(KEY);
    int root = data->AddBone({.name = "root"});
    int body = data->AddBone({.name = "bone", .parent = root});
    int left = data->AddBone({.name = "shell_left", .parent = body, .x = -0.2f});
    int right = data->AddBone({.name = "shell_right", .parent = body, .x = 0.2f});
    int back = AddSlot(*data, "shell_back", body);
    int key = AddSlot(*data, "key", body);
    int leftSlot = AddSlot(*data, "shell_left", left);
    int rightSlot = AddSlot(*data, "shell_right", right);
    Skin& skin = data->AddSkin(SkeletonData::DEFAULT_SKIN);
    Part(*data, skin, back, {0, 0}, {10, 10}, DRAWN);
    Part(*data, skin, key, {0, 0}, {6.5f, 3}, DRAWN, 45);
    // The halves' bones sit apart; their parts lean in so the two halves close into one round bubble (each
    // half draws the bubble's middle 0.02 inside its inner edge).
    Part(*data, skin, leftSlot, {-2.28f, 0}, {5, 10}, DRAWN);
    Part(*data, skin, rightSlot, {2.28f, 0}, {5, 10}, DRAWN);

    Animation& idle = data->AddAnimation("idle", 1.6f);
    SkeletonParts::Wiggle(idle, body, 1.6f, 8);
    SkeletonParts::Bob(idle, body, 1.6f, {0, 0.6f});
    // The bubble bursts: its halves fly apart and fade while the key swells; the key's own fade is the
    // skeleton tint the game applies when this ends.
    Animation& broken = data->AddAnimation("Broken", 0.8f);
    broken.TranslateBone(left, {{0, 0, 0}, {0.6f, -6, 2}});
    broken.TranslateBone(right, {{0, 0, 0}, {0.6f, 6, -2}});
    broken.RotateBone(left, {{0, 0}, {0.6f, 40}});
    broken.RotateBone(right, {{0, 0}, {0.6f, -40}});
    broken.ScaleBone(body, {{0, 1, 1}, {0.3f, 1.4f, 1.4f}, {0.8f, 1.2f, 1.2f}});
    SkeletonParts::FadeOut(broken, back, Color::white(), 0, 0.2f);
    SkeletonParts::FadeOut(broken, leftSlot, Color::white(), 0.2f, 0.7f);
    SkeletonParts::FadeOut(broken, rightSlot, Color::white(), 0.2f, 0.7f);
    return data;
}

std::shared_ptr<const SkeletonData> PropSkeletons::Cage() {
    auto data = std::make_shared<SkeletonData>(CAGE);
    int root = data->AddBone({.name = "root"});
    int body = data->AddBone({.name = "bone", .parent = root});
    int door = data->AddBone({.name = "door", .parent = body, .x = -10.8f});
    int lock = data->AddBone({.name = "lock", .parent = body, .x = 9.6f});
    int bars = AddSlot(*data, "bars", body);
    int doorSlot = AddSlot(*data, "door", door);
    int lockSlot = AddSlot(*data, "lock", lock);
    // The inner skin is the cage's far side, seen behind the captive; the outer skin its frame, the barred
    // door across the front (hinged on the left) and the padlock on the door's latch. The frame matches the
    // cage's touch box (CageValues::colliderSize) and holds the tallest captive.
    Skin& inner = data->AddSkin(CAGE_INNER_SKIN);
    Part(*data, inner, bars, {0, 0}, {24, 28}, DRAWN);
    Skin& outer = data->AddSkin(CAGE_OUTER_SKIN);
    Part(*data, outer, bars, {0, 0}, {24, 28}, DRAWN);
    Part(*data, outer, doorSlot, {10.8f, -1.5f}, {21.6f, 19}, DRAWN);
    Part(*data, outer, lockSlot, {0, -1.5f}, {4, 4.8f}, DRAWN);

    Animation& idle = data->AddAnimation("idle", 2.0f);
    SkeletonParts::Wiggle(idle, lock, 2.0f, 5);
    Animation& shake = data->AddAnimation("idle_open", 0.6f);
    SkeletonParts::Wiggle(shake, body, 0.6f, 3, 3);
    SkeletonParts::Wiggle(shake, lock, 0.6f, 20, 3);
    // The door swings out on its hinge and stays open: the last frame is held.
    Animation& open = data->AddAnimation("open", 0.8f);
    open.RotateBone(door, {{0, 0}, {0.6f, -110}, {0.8f, -100}});
    open.TranslateBone(lock, {{0, 0, 0}, {0.4f, 0, -6}});
    SkeletonParts::FadeOut(open, lockSlot, Color::white(), 0, 0.4f);
    return data;
}

std::shared_ptr<const SkeletonData> PropSkeletons::CagedBoss() {
    auto data = std::make_shared<SkeletonData>(CAGED_BOSS);
    int root = data->AddBone({.name = "root"});
    int body = data->AddBone({.name = "bone", .parent = root});
    int tail = data->AddBone({.name = "tail", .parent = body, .y = -4});
    int head = data->AddBone({.name = "head", .parent = body, .y = 4.5f});
    int armLeft = data->AddBone({.name = "arm_left", .parent = body, .x = -1.6f, .y = 2.5f});
    int armRight = data->AddBone({.name = "arm_right", .parent = body, .x = 1.6f, .y = 2.5f});
    int hairBack = AddSlot(*data, "hair_back", head);
    int tailSlot = AddSlot(*data, "tail", tail);
    int armLeftSlot = AddSlot(*data, "arm_left", armLeft);
    int bodySlot = AddSlot(*data, "body", body);
    int headSlot = AddSlot(*data, "head", head);
    int hairSlot = AddSlot(*data, "hair", head);
    int armRightSlot = AddSlot(*data, "arm_right", armRight);

    // One captive per skin; their colours and hair are drawn by PropArt, the tail's length shapes the part.
    static_assert(MerfolkLook::CAPTIVE_COUNT == CAGED_BOSS_COUNT);
    for (int i = 0; i < CAGED_BOSS_COUNT; ++i) {
        const float tailLength = MerfolkLook::Captives()[static_cast<size_t>(i)].tailLength;
        Skin& skin = data->AddSkin(std::to_string(i + 1));
        Part(*data, skin, hairBack, {0, -0.1f}, {5.4f, 7.6f}, DRAWN);
        // The tail's top slips up under the hips, so it stays joined as it swings.
        Part(*data, skin, tailSlot, {0, 2.7f - tailLength / 2}, {4, tailLength}, DRAWN);
        Part(*data, skin, armLeftSlot, {-1, 0}, {2.2f, 0.9f}, DRAWN);
        Part(*data, skin, bodySlot, {0, 0.5f}, {4, 6}, DRAWN);
        Part(*data, skin, headSlot, {0, 0.5f}, {3.2f, 3.4f}, DRAWN);
        Part(*data, skin, hairSlot, {0, 1.0f}, {4, 4.2f}, DRAWN);
        Part(*data, skin, armRightSlot, {1, 0}, {2.2f, 0.9f}, DRAWN);
    }

    Animation& help = data->AddAnimation("help", 1.2f);
    SkeletonParts::Wiggle(help, armLeft, 1.2f, 35, 2);
    SkeletonParts::Wiggle(help, armRight, 1.2f, 35, 2);
    SkeletonParts::Wiggle(help, tail, 1.2f, 10);
    Animation& thanks = data->AddAnimation("thanks", 1.0f);
    SkeletonParts::Flap(thanks, body, 1.0f, -18);
    SkeletonParts::Flap(thanks, head, 1.0f, -15);
    SkeletonParts::Flap(thanks, armRight, 1.0f, 70);
    Animation& idle = data->AddAnimation("idle", 1.0f);
    SkeletonParts::Wiggle(idle, tail, 1.0f, 6);
    SkeletonParts::Bob(idle, body, 1.0f, {0, 1.5f});
    return data;
}

std::shared_ptr<const SkeletonData> PropSkeletons::ChestBox() {
    auto data = std::make_shared<SkeletonData>(CHEST_BOX);
    int root = data->AddBone({.name = "root"});
    int body = data->AddBone({.name = "bone", .parent = root});
    int lid = data->AddBone({.name = "lid", .parent = body, .x = -5, .y = 2});
    // The glow is in place from the start but transparent until the box opens.
    int glow = AddSlot(*data, "glow", body, Color{1, 0.95f, 0.6f, 0});
    int box = AddSlot(*data, "box", body);
    int lidSlot = AddSlot(*data, "lid", lid);
    Skin& skin = data->AddSkin(SkeletonData::DEFAULT_SKIN);
    Part(*data, skin, glow, {0, 4}, {14, 10}, DRAWN);
    Part(*data, skin, box, {0, -1.5f}, {10, 7}, DRAWN);
    Part(*data, skin, lidSlot, {5, 1}, {10.4f, 3}, DRAWN);

    Animation& idle = data->AddAnimation("idle", 1.5f);
    SkeletonParts::Flap(idle, lid, 1.5f, 6);
    SkeletonParts::Bob(idle, body, 1.5f, {0, 0.3f});
    Animation& open = data->AddAnimation("open", 0.7f);
    open.RotateBone(lid, {{0, 0}, {0.1f, -5}, {0.5f, 80}, {0.7f, 75}});
    open.ColorSlot(glow, {{0.2f, Color{1, 0.95f, 0.6f, 0}}, {0.6f, Color{1, 0.95f, 0.6f, 1}}});
    return data;
}

std::shared_ptr<const SkeletonData> PropSkeletons::Loading() {
    auto data = std::make_shared<SkeletonData>(LOADING);
    int root = data->AddBone({.name = "root"});
    int fish = data->AddBone({.name = "bone", .parent = root, .x = -40});
    int tail = data->AddBone({.name = "tail", .parent = fish, .x = -4});
    int track = AddSlot(*data, "track", root, Color{1, 1, 1, 0.35f});
    int tailSlot = AddSlot(*data, "tail", tail);
    int body = AddSlot(*data, "body", fish);
    Skin& skin = data->AddSkin(SkeletonData::DEFAULT_SKIN);
    Part(*data, skin, track, {0, -5}, {90, 1.2f}, DRAWN);
    Part(*data, skin, tailSlot, {-2, 0}, {4, 5}, DRAWN);
    Part(*data, skin, body, {0, 0}, {9, 5}, DRAWN);

    // One swim across the track: the screen moves on when it ends.
    Animation& swim = data->AddAnimation("animation", 3.0f);
    swim.TranslateBone(fish, {{0, 0, 0}, {3.0f, 80, 0}});
    SkeletonParts::Wiggle(swim, tail, 3.0f, 18, 8);
    return data;
}

std::shared_ptr<const SkeletonData> PropSkeletons::Mermaid() {
    auto data = std::make_shared<SkeletonData>(MERMAID);
    int root = data->AddBone({.name = "root"});
    int body = data->AddBone({.name = "bone", .parent = root});
    int tail = data->AddBone({.name = "tail", .parent = body, .y = -3.5f});
    int head = data->AddBone({.name = "head", .parent = body, .y = 4});
    int arm = data->AddBone({.name = "arm", .parent = body, .x = 1.6f, .y = 2.4f});
    int restingArm =
        data->AddBone({.name = "arm_back", .parent = body, .x = -1.5f, .y = 2.3f, .rotation = 70});
    int hair = AddSlot(*data, "hair", head);
    int armBack = AddSlot(*data, "arm_back", restingArm);
    int tailSlot = AddSlot(*data, "tail", tail);
    int bodySlot = AddSlot(*data, "body", body);
    int headSlot = AddSlot(*data, "head", head);
    int fringe = AddSlot(*data, "fringe", head);
    int armSlot = AddSlot(*data, "arm", arm);
    // Drawn by PropArt in MerfolkLook::Mermaid()'s colours: the hair falls behind her, the fringe over her
    // head; one arm waves, the other rests at her side.
    Skin& skin = data->AddSkin(SkeletonData::DEFAULT_SKIN);
    const float tailLength = MerfolkLook::Mermaid().tailLength;
    Part(*data, skin, armBack, {-1.1f, 0}, {2.4f, 0.9f}, DRAWN);
    Part(*data, skin, tailSlot, {0, 2.2f - tailLength / 2}, {3.6f, tailLength}, DRAWN);
    Part(*data, skin, bodySlot, {0, 0.5f}, {3.6f, 5.5f}, DRAWN);
    Part(*data, skin, hair, {0, 0.3f}, {5, 6.6f}, DRAWN);
    Part(*data, skin, headSlot, {0, 0.7f}, {3, 3.2f}, DRAWN);
    Part(*data, skin, fringe, {0, 1.1f}, {3.8f, 4}, DRAWN);
    Part(*data, skin, armSlot, {1.1f, 0}, {2.4f, 0.9f}, DRAWN);

    Animation& idle = data->AddAnimation("idle", 2.0f);
    SkeletonParts::Wiggle(idle, tail, 2.0f, 8);
    SkeletonParts::Flap(idle, arm, 2.0f, 25);
    SkeletonParts::Bob(idle, body, 2.0f, {0, 0.8f});
    return data;
}

}  // namespace game
