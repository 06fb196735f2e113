#include "art/prop_skeletons.h"

#include <array>

#include "art/skeleton_parts.h"

namespace game {

using namespace engine;

namespace {
// A slot showing the attachment of its own name, on `bone`.
int AddSlot(SkeletonData& data, const std::string& name, int bone, Color color = Color::white()) {
    return data.AddSlot({.name = name, .bone = bone, .attachmentName = name, .color = color});
}

// A region named after its slot, drawn as "<skeleton>/<skin>/<slot>".
void Part(SkeletonData& data, Skin& skin, int slot, Vector2 center, Vector2 size, Color color, float rotation = 0) {
    const std::string& name = data.slots()[static_cast<size_t>(slot)].name;
    SkeletonParts::Region(skin, slot, name, data.name() + "/" + skin.name() + "/" + name, center, size, color,
                          rotation);
}

constexpr Color GOLD{1.0f, 0.82f, 0.25f, 1};
constexpr Color BUBBLE{0.65f, 0.9f, 1.0f, 0.45f};
constexpr Color IRON{0.35f, 0.38f, 0.45f, 1};
constexpr Color WOOD{0.55f, 0.33f, 0.16f, 1};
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
    Part(*data, skin, back, {0, 0}, {10, 10}, BUBBLE);
    Part(*data, skin, key, {0, 0}, {6.5f, 3}, GOLD, 45);
    Part(*data, skin, leftSlot, {-2.5f, 0}, {5, 10}, BUBBLE);
    Part(*data, skin, rightSlot, {2.5f, 0}, {5, 10}, BUBBLE);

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
    int door = data->AddBone({.name = "door", .parent = body, .x = -9});
    int lock = data->AddBone({.name = "lock", .parent = body, .x = 8});
    int bars = AddSlot(*data, "bars", body);
    int doorSlot = AddSlot(*data, "door", door);
    int lockSlot = AddSlot(*data, "lock", lock);
    Skin& inner = data->AddSkin(CAGE_INNER_SKIN);
    Part(*data, inner, bars, {0, 0}, {20, 24}, Color{0.25f, 0.28f, 0.34f, 1});
    Skin& outer = data->AddSkin(CAGE_OUTER_SKIN);
    Part(*data, outer, bars, {0, 0}, {20, 24}, IRON);
    Part(*data, outer, doorSlot, {9, 0}, {18, 20}, IRON);
    Part(*data, outer, lockSlot, {0, 0}, {3, 3.5f}, GOLD);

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
    int tailSlot = AddSlot(*data, "tail", tail);
    int armLeftSlot = AddSlot(*data, "arm_left", armLeft);
    int bodySlot = AddSlot(*data, "body", body);
    int headSlot = AddSlot(*data, "head", head);
    int hairSlot = AddSlot(*data, "hair", head);
    int armRightSlot = AddSlot(*data, "arm_right", armRight);

    // One captive per row: tail, skin and hair colours, and how long the tail is.
    struct Captive {
        Color tail;
        Color skin;
        Color hair;
        float tailLength;
    };
    const std::array<Captive, CAGED_BOSS_COUNT> captives{{
        {{0.1f, 0.7f, 0.6f, 1}, {1.0f, 0.85f, 0.72f, 1}, {0.9f, 0.25f, 0.2f, 1}, 7},
        {{0.55f, 0.3f, 0.8f, 1}, {0.95f, 0.78f, 0.65f, 1}, {0.98f, 0.9f, 0.5f, 1}, 8},
        {{0.95f, 0.45f, 0.6f, 1}, {0.75f, 0.55f, 0.42f, 1}, {0.15f, 0.1f, 0.1f, 1}, 7.5f},
        {{0.2f, 0.45f, 0.9f, 1}, {1.0f, 0.88f, 0.8f, 1}, {0.6f, 0.85f, 1.0f, 1}, 9},
        {{0.95f, 0.65f, 0.15f, 1}, {0.6f, 0.42f, 0.3f, 1}, {0.35f, 0.2f, 0.5f, 1}, 8.5f},
        {{0.2f, 0.2f, 0.28f, 1}, {0.85f, 0.9f, 0.95f, 1}, {0.85f, 0.85f, 0.9f, 1}, 10},
    }};
    for (size_t i = 0; i < captives.size(); ++i) {
        const Captive& c = captives[i];
        Skin& skin = data->AddSkin(std::to_string(i + 1));
        Part(*data, skin, tailSlot, {0, -c.tailLength / 2}, {4, c.tailLength}, c.tail);
        Part(*data, skin, armLeftSlot, {-1, 0}, {2.2f, 0.9f}, c.skin);
        Part(*data, skin, bodySlot, {0, 0.5f}, {4, 6}, c.skin);
        Part(*data, skin, headSlot, {0, 1.2f}, {3.2f, 3.4f}, c.skin);
        Part(*data, skin, hairSlot, {0, 1.6f}, {4, 4.2f}, c.hair);
        Part(*data, skin, armRightSlot, {1, 0}, {2.2f, 0.9f}, c.skin);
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
    Part(*data, skin, glow, {0, 4}, {14, 10}, Color::white());
    Part(*data, skin, box, {0, -1.5f}, {10, 7}, WOOD);
    Part(*data, skin, lidSlot, {5, 1}, {10.4f, 3}, GOLD);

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
    Part(*data, skin, track, {0, -5}, {90, 1.2f}, Color::white());
    Part(*data, skin, tailSlot, {-2, 0}, {4, 5}, Color{0.1f, 0.45f, 0.8f, 1});
    Part(*data, skin, body, {0, 0}, {9, 5}, Color{0.2f, 0.65f, 0.95f, 1});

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
    int tailSlot = AddSlot(*data, "tail", tail);
    int bodySlot = AddSlot(*data, "body", body);
    int hair = AddSlot(*data, "hair", head);
    int headSlot = AddSlot(*data, "head", head);
    int armSlot = AddSlot(*data, "arm", arm);
    Skin& skin = data->AddSkin(SkeletonData::DEFAULT_SKIN);
    Color skinTone{1.0f, 0.86f, 0.74f, 1};
    Part(*data, skin, tailSlot, {0, -3.5f}, {3.6f, 7}, Color{0.1f, 0.75f, 0.65f, 1});
    Part(*data, skin, bodySlot, {0, 0.5f}, {3.6f, 5.5f}, skinTone);
    Part(*data, skin, hair, {0, 1.4f}, {4.4f, 5}, Color{0.95f, 0.35f, 0.3f, 1});
    Part(*data, skin, headSlot, {0, 1.2f}, {3, 3.2f}, skinTone);
    Part(*data, skin, armSlot, {1.1f, 0}, {2.4f, 0.9f}, skinTone);

    Animation& idle = data->AddAnimation("idle", 2.0f);
    SkeletonParts::Wiggle(idle, tail, 2.0f, 8);
    SkeletonParts::Flap(idle, arm, 2.0f, 25);
    SkeletonParts::Bob(idle, body, 2.0f, {0, 0.8f});
    return data;
}

}  // namespace game
