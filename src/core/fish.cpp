/*
 * Runs one actor of a match from its start to its death and return. Start resets the counters,
 * takes an identity for a player, bot or boss, then wires body, sword and event handlers; parts
 * that need the skeleton are placed by coroutines that wait for it. Each frame drains mana while
 * boosting and times the thrown stars. Kills feed points, sword level and, for the player, the
 * camera, and results go out through GameController's static calls. Dead swaps the children for
 * the death effect and leads to a delayed ReSpawn, except for a boss, whose object is destroyed.
 * isDead, level, baseScale and the facing kept in the sign of the y scale are shared by most of
 * these steps.
 */
#include "core/fish.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/body_bounding_box.h"
#include "core/booster_factory.h"
#include "core/enemy_ai.h"
#include "core/game_controller.h"
#include "core/mana.h"
#include "core/object_shuriken.h"
#include "core/player.h"
#include "core/test_bounding_box.h"
#include "core/weapon.h"
#include "engine/math/matrix2d.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/aabb.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/clip_animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/skeleton/bounding_box_attachment.h"
#include "engine/skeleton/point_attachment.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tween.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "services/sound_manager.h"

using namespace engine;

namespace game {

namespace {

using K = GameConstant;

// Start: a full pool whatever its size.
constexpr float FULL_MANA = 10000;
// Immortality granted by the shield start booster, seconds.
constexpr float SHIELD_BOOSTER_TIME = 15;
// View sizes asked of the camera: the dead player's close-up, and the level's width.
constexpr float DEAD_CAMERA_SIZE = 900;
constexpr float DEAD_CAMERA_SECONDS = 2;
constexpr float LEVEL_CAMERA_SIZE = 1400;
constexpr float LEVEL_CAMERA_STEP = 500;
constexpr float LEVEL_CAMERA_SECONDS = 3;
// Star throwing while boosting: one star per interval, pushed to the right.
constexpr float SHURIKEN_INTERVAL = 1;
const Vector2 SHURIKEN_FORCE{100, 0};
// Dropped meat: at least MIN_MEAT + 1 pieces, one more per kill up to MAX_MEAT + 1, flung this far.
constexpr int MIN_MEAT = 3;
constexpr int MAX_MEAT = 10;
constexpr float MEAT_SPREAD = 500;
constexpr float MEAT_FLIGHT_SECONDS = 0.5f;
// Death effect: the halves part over BONE_SECONDS, the upper one swelling; the lower one then fades.
constexpr float BONE_SECONDS = 1.5f;
constexpr float BONE_UP_RISE = 300;
constexpr float BONE_DOWN_FALL = 100;
constexpr float BONE_UP_GROWTH = 3;
constexpr float BONE_DOWN_FADE_SECONDS = 1;
constexpr float SHOW_SECONDS = 0.01f;  // a "fade" in to opaque that is meant to be instant
// Earned points text of a dying fish.
const Vector3 POINT_TEXT_START{0, 2, 0};
constexpr float POINT_TEXT_RISE = 200;
constexpr float POINT_TEXT_SECONDS = 1.5f;
// Crowns of the top three: rank 1 wears the biggest one.
constexpr int CROWNED_RANKS = 3;

// A boss is drawn with one skin, but its sword mount and body outline are looked up in another, so
// changing one of these two names does not change the other.
const std::string BOSS_BODY_SKIN = "default";
const std::string BOSS_MOUNT_SKIN = "1";
const std::string WEAPON_POINT = "weapon";
const std::string SWIM = "Swim";
const std::string SWIM_FAST = "Swim_fast";
const std::string POINT_TEXT = "point-text";
const std::string BONE_UP = "bone-up";
const std::string BONE_DOWN = "bone-down";
const std::string HIT = "Hit";
const std::string BLOOD = "blood";

bool HoldsBooster(BoosterType type) {
    const auto& held = MainModel::gotBoost;
    return std::find(held.begin(), held.end(), type) != held.end();
}

// Finds a named child and returns its component, or null when the parent, the child or the
// component is absent. The death effect parts are therefore optional, and callers test the result
// before use.
template <class T>
T* ComponentUnder(const Ref<GameObject>& parent, const std::string& childName) {
    if (!parent) return nullptr;
    Transform* child = parent->transform().Find(childName);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// ---- start -------------------------------------------------------------------------------------------

void Fish::Start() {
    // Must come first: it zeroes the state the identity steps build on, such as baseScale and
    // killed, and counts the children before boosters are attached.
    ResetState();
    if (isPlayer) {
        StartAsPlayer();
    } else {
        if (isBoss)
            StartAsBoss();
        else
            StartAsBot();
        // The player's immortality is started in StartAsPlayer instead, because its length depends
        // on the shield booster.
        Immortal(immortalTime);
        pointText = ComponentUnder<TextMesh>(deadEff, POINT_TEXT);
        subscriptions.Add(GameController::showPointEarnEvent,
                          [this](int point, Fish& enemy) { OnShowPoint(point, enemy); });
    }
    // Needs the identity chosen above, since skin, head, sword and name label are all read from
    // it.
    ShowIdentity();
    boneUpRenderer = ComponentUnder<SpriteRenderer>(deadEff, BONE_UP);
    boneDownRenderer = ComponentUnder<SpriteRenderer>(deadEff, BONE_DOWN);
    if (boneUpRenderer) boneUp = boneUpRenderer->transform();
    if (boneDownRenderer) boneDown = boneDownRenderer->transform();
    // A boss passes -1 in place of a fish type, because its myType is not drawn from an identity.
    if (bodyBoundingBox) bodyBoundingBox->SetupCollider(isBoss ? -1 : ToInt(myType));
    if (myWeaponBoundingBox) myWeaponBoundingBox->SetupCollider(mySwordType, level);
    if (myBodySkeleton && myBodySkeleton->skeleton()) myBodySkeleton->skeleton()->UpdateWorldTransform();

    // The handler holds a bare pointer to this fish, so every subscription is kept in one set that
    // OnDestroy clears. The event reaches every subscribed fish, and each handler picks out its
    // own.
    subscriptions.Add(GameController::updatePlayerRankEvent,
                      [this](Fish& fish, int rank) { OnUpdateRank(fish, rank); });
    ActivateChild(true);
    AddBooster();
    StartCoroutine(MountSword());
    StartCoroutine(CentreShield());
    if (isPlayer) {
        subscriptions.Add(GameController::reviveEvent, [this] { OnRevive(); });
        subscriptions.Add(GameController::godlikeEvent, [this] { OnGodlike(); });
    }
}

void Fish::ResetState() {
    myMana = GetComponent<Mana>();
    // Only a first lookup: WeaponCollider() repeats it when this collider has been replaced since.
    weaponCollider = myWeapon ? myWeapon->GetComponentInChildren<Collider2D>(true) : nullptr;
    level = 0;
    isDead = false;
    myPoint = 0;
    if (myMana) myMana->UpdateMana(FULL_MANA);
    killedInLevel = killed = 0;
    // The scale set by the template is the starting size. Later growth is added to this value
    // rather than to the current scale, so repeated updates do not pile up.
    baseScale = transform().localScale().x;
    bonusShield = sliding = hasShuriken = false;
    live = 0;
    movementSpeed = baseMovementSpeed;
    shurikenTimer = 0;
    // ActivateChild switches only this many children, so those appended later keep their own
    // active state.
    myChildAmount = transform().childCount();
}

// Skin, head picture, shield placement, sword and name label of the identity taken at start.
void Fish::ShowIdentity() {
    crownAsked.reset();  // the plain skin wears no crown
    if (myBodySkeleton)
        GameExtension::SetSkin(*myBodySkeleton, isBoss ? BOSS_BODY_SKIN : std::to_string(ToInt(myType)));
    head = MainModel::fishLevelConfig.GetHead(myType);
    if (myWeapon) myWeapon->UpdateSword(level, mySwordType);
    if (myNameText) myNameText->text = myName;
}

void Fish::StartAsPlayer() {
    myType = static_cast<FishType>(PlayerPrefController::GetPlayerFishType());
    mySwordType = PlayerPrefController::GetPlayerSwordType();
    myName = PlayerPrefController::GetUserName();
    myRegion = MainModel::playerRegionName;
    // Holding the shield booster gives 15 seconds of immortality instead of the usual
    // immortalTime.
    Immortal(HoldsBooster(BoosterType::Shield) ? SHIELD_BOOSTER_TIME : immortalTime);
    // The bonus has to be in baseScale before UpdateSize(0) reads it, and it then stays part of
    // every later size.
    baseScale += MainModel::playerMBonusScale;
    UpdateSize(0);
    if (mySpeedUpEff) mySpeedUpEff->Stop();
    MainModel::match.killInSession = killed;
    MainModel::match.bossKilledInSession = 0;
    MainModel::AddTotalLevelPlayed(1);
    GameController::UpdatePlayerKill(killed);
}

// Takes the first identity from the shared list and removes it, so no two bots get the same entry.
// With an empty list the bot keeps the values of its template.
void Fish::StartAsBot() {
    auto& identities = MainModel::fakePlayers;
    if (identities.empty()) return;  // the match manager makes one identity per bot
    // Copied, not referenced: the erase below would leave a reference to the front element
    // invalid.
    const FakePlayer identity = identities.front();
    identities.erase(identities.begin());
    mySwordType = identity.fakePlayerSwordType;
    myName = identity.fakePlayerName;
    myType = static_cast<FishType>(identity.fakePlayerFishType);
    myRegion = identity.fakePlayerRegion;
}

void Fish::StartAsBoss() {
    // When the config yields no sword, the type set by the template stays.
    if (const Sword* sword = MainModel::swordConfig.GetRandomSword()) mySwordType = ToInt(sword->swordType);
    myName.clear();
}

// Attaches the booster that belongs to the fish's skin. A skin without a config, a booster type
// without an entry or an entry without an object name adds nothing.
void Fish::AddBooster() {
    if (isBoss) return;
    const FishConfig* skin = MainModel::fishLevelConfig.GetConfigByType(myType);
    const Infor* boost = skin ? MainModel::boosterInforConfig.GetBoosterByType(skin->boosterType) : nullptr;
    if (boost && !boost->boosterObject.empty()) BoosterFactory::Attach(boost->boosterObject, gameObject());
}

// Puts the sword at the point the skin marks for it. It runs as a coroutine because the skeleton
// may not exist yet at Start; if the skin, slot or point is absent, the sword keeps the position
// from the template.
Routine Fish::MountSword() {
    co_await WaitForBody();
    Skeleton* skeleton = myBodySkeleton->skeleton();
    const SkeletonData& data = skeleton->data();
    auto skin = data.FindSkin(isBoss ? BOSS_MOUNT_SKIN : std::to_string(ToInt(myType)));
    int slot = data.FindSlotIndex(WEAPON_POINT);
    if (!skin || slot < 0) co_return;
    auto attachment = skin->GetAttachment(slot, WEAPON_POINT);
    const auto* point = attachment ? attachment->As<PointAttachment>() : nullptr;
    if (!point) co_return;
    // The point is first resolved through its slot's bone into the skeleton's space, then carried
    // through the body's own transform into the fish's local units.
    Vector3 mount =
        BodyToLocal(point->ComputeWorldPosition(skeleton->slots()[static_cast<size_t>(slot)].bone()));
    tempX = mount.x;
    tempY = mount.y;
    // The parent is moved rather than the sword itself, so any offset the sword has inside that
    // parent is kept.
    if (Transform* swordParent = myWeapon ? myWeapon->transform().parent() : nullptr)
        swordParent->SetLocalPosition({tempX, tempY, 0});
}

// The bubble surrounds the fish as drawn: centred on the box of the skin's body outline (tail included),
// so it sits right on every skin however long its snout or tail.
Routine Fish::CentreShield() {
    co_await WaitForBody();
    const Skeleton* skeleton = myBodySkeleton->skeleton();
    const SkeletonData& data = skeleton->data();
    auto skin = data.FindSkin(isBoss ? BOSS_MOUNT_SKIN : std::to_string(ToInt(myType)));
    int slot = data.FindSlotIndex(BodyBoundingBox::BOUNDING_FISH);
    if (!myShield || !skin || slot < 0) co_return;
    auto attachment = skin->GetAttachment(slot, BodyBoundingBox::BOUNDING_FISH);
    const auto* outline = attachment ? attachment->As<BoundingBoxAttachment>() : nullptr;
    if (!outline) co_return;
    Aabb box;
    // The box grows to hold each outline vertex, and its middle becomes the shield's place: an
    // outline from x = -120 to x = 200 is centred at (-120 + 200) / 2 = 40, whatever the number of
    // vertices on either side.
    for (Vector2 p : outline->ComputeWorldVertices(skeleton->slots()[static_cast<size_t>(slot)].bone()))
        box.Include(p);
    if (box.min.x > box.max.x) co_return;  // an empty outline
    myShield->transform().SetLocalPosition(BodyToLocal((box.min + box.max) * 0.5f));
}

// Returns at once when the body skeleton is built, else in the first frame it is.
Routine Fish::WaitForBody() {
    while (!myBodySkeleton || !myBodySkeleton->skeleton()) co_await NextFrame();
}

// The body art may be drawn at its own scale under the fish; its points are carried through it.
Vector3 Fish::BodyToLocal(Vector2 artPoint) const {
    // Without a body there is no transform to apply, so the point is returned unchanged.
    if (!myBodySkeleton) return artPoint;
    const Transform& body = myBodySkeleton->transform();
    Vector3 scale = body.localScale();
    Vector2 p = Matrix2D::TRS(body.localPosition().xy(), body.localRotation(), {scale.x, scale.y})
                    .MultiplyPoint(artPoint);
    return {p.x, p.y, 0};
}

// ---- every frame -------------------------------------------------------------------------------------

void Fish::Update() {
    // A dead fish neither burns mana nor counts toward the next star; ReSpawn clears the flag.
    if (isDead) return;
    // The fish turns by flipping its y scale. Flipping the label's x as well makes two mirrorings,
    // which amount to a half turn, so the letters do not read mirrored.
    if (myNameText) myNameText->transform().SetLocalScale({FacingSign(), 1, 1});
    if (movementSpeed > baseMovementSpeed) {
        // Mana drains only while the speed is above base. At the default 20 per second, a quarter
        // of a second of boosting costs 5.
        if (myMana) myMana->UpdateMana(-reduceManaSpeed * Time::deltaTime());
        // The fish stays marked as sliding: it swims at base speed until the boost is pressed again.
        if (myMana && myMana->exhausted && mySpeedUpEff && mySpeedUpEff->isPlaying()) {
            movementSpeed = baseMovementSpeed;
            mySpeedUpEff->Stop();
        }
    }
    if (hasShuriken && sliding) {
        // The timer runs only during a boost and is not cleared when one ends: 0.6 s in one boost
        // and 0.4 s in the next add up to a star.
        shurikenTimer += Time::deltaTime();
        if (shurikenTimer >= SHURIKEN_INTERVAL) ThrowShuriken();
    }
}

float Fish::FacingSign() const { return transform().localScale().y > 0 ? 1.0f : -1.0f; }

void Fish::UpdateSpeed(float value, bool isSlide) {
    // A repeated call with the same state does nothing, even with another value. After mana runs
    // out sliding is still true, so the boost must be switched off before it can be switched on
    // again.
    if (isSlide == sliding) return;
    sliding = isSlide;
    movementSpeed = isSlide ? baseMovementSpeed + value : baseMovementSpeed;
    if (mySpeedUpEff) {
        if (isSlide)
            mySpeedUpEff->Play();
        else
            mySpeedUpEff->Stop();
    }
    if (isBoss && myBodySkeleton && myBodySkeleton->animationState())
        myBodySkeleton->animationState()->SetAnimation(0, isSlide ? SWIM_FAST : SWIM, true);
}

void Fish::UpdateSpeedUpLocalScale(Vector3 targetScale) {
    if (mySpeedUpEff) mySpeedUpEff->transform().SetLocalScale(targetScale);
    if (myBubbleEff) myBubbleEff->transform().SetLocalScale(targetScale);
}

void Fish::SetBaseMovementSpeed(float value) {
    baseMovementSpeed = value;
    // Only ever raises the current speed, so a running boost that is already faster is not cut
    // back.
    movementSpeed = std::max(movementSpeed, value);
}

void Fish::SetKilled(int value) {
    killed = value;
    if (isPlayer) GameController::UpdatePlayerKill(killed);
}

int Fish::CompareTo(const Fish* other) const {
    if (!other) return 1;
    // Gives 1, 0 or -1 without subtracting the totals, so large values cannot overflow: 30 against
    // 50 is 0 - 1 = -1.
    return (myPoint > other->myPoint) - (myPoint < other->myPoint);
}

// ---- points, growth, kills ---------------------------------------------------------------------------

void Fish::EarnMana(float value) {
    if (!myMana) return;
    // Only gains are scaled: with a ratio of 1.5, +10 becomes +15 while -10 stays -10.
    myMana->UpdateMana(value > 0 ? value * earnManaRatio : value);
}

void Fish::EarnPoint(int value) {
    myPoint += value;
    if (!isPlayer) return;  // a bot's points change its rank, not its size
    // Integer division drops the last digit: 1259 points give a bonus of 125, and from 2000 points
    // on the bonus stays at 200.
    UpdateSize(std::clamp(myPoint / 10, 0, MAX_BONUS_SCALE));
    GameController::UpdatePoint(myName, myPoint);
}

void Fish::UpdateSize(int bonusScaleValue) {
    if (isBoss) return;
    float s = baseScale + static_cast<float>(bonusScaleValue);
    // The sign is read from the old scale before the new one is written, which keeps the fish
    // facing as it was.
    transform().SetLocalScale({s, s * FacingSign(), 0});
    Vector3 scale = transform().localScale();
    // The size is announced without the facing sign, so listeners get a positive height.
    GameController::UpdateFishScale(*this, {scale.x, std::abs(scale.y)});
}

void Fish::KilledEnemy(Fish& enemy) {
    ++killedInLevel;
    ++killed;
    if (isPlayer) {
        if (auto* player = GetComponent<Player>()) player->UpdateMultiKill(enemy);
        GameController::UpdatePlayerKill(killed);
        MainModel::match.killInSession = killed;
        SoundManager::PlaySound(K::AUDIO_INGAME_CLASH_1);
        if (enemy.IsBoss()) GameController::KillBoss();
    } else {
        // Only bots score here, by a flat amount per kill. The player's branch counts kills but
        // adds no points.
        EarnPoint(MainModel::basePointPerKill);
    }
    // A full sword grows instead of taking the head: 3 heads at level 0, 5 at level 1, 7 at level 2.
    if (killedInLevel > 2 * level + 3) {
        // At level 0 the fourth kill passes the limit of 3, and the count restarts; at level 1 the
        // sixth passes 5. The early return means such a kill adds neither a head nor the bonus
        // shield.
        LevelUp();
        return;
    }
    if (myWeapon) myWeapon->UpdateHead(enemy.head);
    if (bonusShield) Immortal(immortalTime);
}

void Fish::LevelUp() {
    // Past the top level the step is undone and nothing else happens, including the reset of
    // killedInLevel below.
    if (++level > MAX_LEVEL) {
        level = MAX_LEVEL;
        return;
    }
    killedInLevel = 0;
    if (myWeapon) myWeapon->UpdateSword(level, mySwordType);
    // The hit area depends on the sword's level, so it is rebuilt along with the new sword.
    if (myWeaponBoundingBox) myWeaponBoundingBox->SetupCollider(mySwordType, level);
    if (levelUpEff) {
        // Stopped first so that the effect starts over if the previous one is still playing.
        levelUpEff->Stop(true);
        levelUpEff->Play();
    }
    if (!isPlayer) return;
    // The match keeps the highest level reached, so a lower one never overwrites it.
    MainModel::match.playerLevel = std::max(MainModel::match.playerLevel, level);
    SoundManager::PlaySound(K::AUDIO_INGAME_BIGGER);
    UpdateCameraSize();
}

void Fish::UpdateCameraSize() {
    GameController::UpdateCameraSize(LEVEL_CAMERA_SIZE + LEVEL_CAMERA_STEP * static_cast<float>(level),
                                     LEVEL_CAMERA_SECONDS);
}

// ---- death and respawn -------------------------------------------------------------------------------

void Fish::Dead() {
    // Makes a second call harmless, so one death cannot drop meat or raise FishDead twice.
    if (isDead) return;
    if (Collider2D* sword = WeaponCollider()) sword->SetEnabled(false);
    isDead = true;
    // Has to precede PlayDeadEff, because this is what switches the death effect object on.
    ActivateChild(false);
    PlayDeadEff();
    DropMeat();
    GameController::FishDead(*this);
    if (isPlayer) {
        SoundManager::PlaySound(K::AUDIO_INGAME_BEING_HIT);
        Time::SetTimeScale(DEAD_TIME_SCALE);
        // The match keeps its own copy of the time scale, so both are changed together here and in
        // EndSlowMotion.
        MainModel::match.currentTimeScale = DEAD_TIME_SCALE;
        GameController::UpdateCameraSize(DEAD_CAMERA_SIZE, DEAD_CAMERA_SECONDS);
        // Lets OnDestroy restore normal time if this fish is removed before the coroutine does so.
        slowMotion = true;
        StartCoroutine(DelayPlayerDead());
    } else if (!isBoss) {
        StartCoroutine(RespawnDelay());
    }
}

Collider2D* Fish::WeaponCollider() {
    // The hit area is rebuilt at every level-up, so the collider found at start may be gone.
    if (!weaponCollider && myWeapon) weaponCollider = myWeapon->GetComponentInChildren<Collider2D>(true);
    return weaponCollider.get();
}

Collider2D* Fish::BodyCollider() const {
    // The hit area is built after the body, so there may be no first child to ask yet.
    if (!myBodySkeleton || myBodySkeleton->transform().childCount() == 0) return nullptr;
    return myBodySkeleton->transform().GetChild(0).GetComponent<Collider2D>();
}

void Fish::PlayDeadEff() {
    // The bones and the point text sit under the fish and inherit its flip. Giving them the same
    // sign cancels it, since -1 times -1 is 1.
    float sign = FacingSign();
    if (isBoss) {
        SoundManager::PlaySound(K::AUDIO_BOSS_KILL_2);
        if (Transform* blood = deadEff ? deadEff->transform().Find(BLOOD) : nullptr) {
            blood->gameObject().SetActive(true);
            if (auto* splash = blood->GetComponent<ClipAnimation>()) splash->Play();
        }
    }
    PlayUpperBone(sign);
    PlayLowerBone(sign);
    if (auto* hit = ComponentUnder<ParticleSystem>(deadEff, HIT)) hit->Play();
}

void Fish::PlayUpperBone(float sign) {
    if (!boneUp || !boneUpRenderer) return;
    Transform& bone = *boneUp;
    RenderTweens::Fade(*boneUpRenderer, 1, SHOW_SECONDS);
    bone.SetLocalPosition({});
    bone.SetLocalRotation(0);
    bone.SetLocalScale({1, sign, 1});
    // Read after the local position is reset, otherwise the bone would rise from where the
    // previous death left it.
    Vector3 from = bone.position();
    Tween::Move(bone, {from.x, transform().position().y + BONE_UP_RISE, from.z}, BONE_SECONDS);
    RenderTweens::Fade(*boneUpRenderer, 0, BONE_SECONDS);
    Tween::Scale(bone, {BONE_UP_GROWTH, BONE_UP_GROWTH * sign, 1}, BONE_SECONDS);
}

void Fish::PlayLowerBone(float sign) {
    if (!boneDown || !boneDownRenderer) return;
    Transform& bone = *boneDown;
    bone.SetLocalPosition({});
    RenderTweens::Fade(*boneDownRenderer, 1, SHOW_SECONDS);
    bone.SetLocalRotation(0);
    bone.SetLocalScale({1, sign, 1});
    Vector3 from = bone.position();
    // The callbacks may run after the fish is gone, so they capture references that can be tested,
    // and a copy of isBoss, instead of this.
    Ref<SpriteRenderer> renderer = boneDownRenderer;
    Ref<GameObject> self = gameObject();
    bool destroyAfter = isBoss;
    Tween::Move(bone, {from.x, transform().position().y - BONE_DOWN_FALL, from.z}, BONE_SECONDS)
        .OnComplete([renderer, self, destroyAfter] {
            if (!renderer) return;
            RenderTweens::Fade(*renderer, 0, BONE_DOWN_FADE_SECONDS).OnComplete([self, destroyAfter] {
                // A boss never comes back: its object goes once its death has played.
                if (destroyAfter && self) Destroy(*self);
            });
        });
}

void Fish::DropMeat() {
    if (!meatPrefab) return;
    // No kills give max(min(0, 10), 3) + 1 = 4 pieces, 7 kills give 8, and 25 kills give 11.
    int pieces = std::max(std::min(killed, MAX_MEAT), MIN_MEAT) + 1;
    Vector3 at = transform().position();
    at.z = 0;
    Vector3 scale = transform().localScale();
    for (int i = 0; i < pieces; ++i) {
        GameObject& piece = Instantiate(meatPrefab, at);
        piece.transform().SetLocalScale(scale);
        // Each piece gets its own random landing point within a circle of radius 500 around the
        // fish.
        Vector3 landing = at + Vector3(Random::insideUnitCircle() * MEAT_SPREAD);
        Ref<GameObject> meat = piece;
        // It cannot be eaten while it flies out.
        Tween::Move(piece.transform(), landing, MEAT_FLIGHT_SECONDS).SetEase(Ease::Linear).OnComplete([meat] {
            if (auto* box = meat ? meat->GetComponent<BoxCollider2D>() : nullptr) box->SetEnabled(true);
        });
    }
}

Routine Fish::DelayPlayerDead() {
    // Waits in real time: at a time scale of 0.1, two game seconds would last twenty real ones.
    co_await WaitForSecondsRealtime(SLOW_MOTION_SECONDS);
    EndSlowMotion();
    // A spare life leads straight to the respawn delay. Without one the match is told, and the
    // fish comes back only if reviveEvent calls OnRevive.
    if (live > 0) {
        StartCoroutine(RespawnDelay());
        --live;
    } else {
        GameController::PlayerDead();
    }
}

Routine Fish::RespawnDelay() {
    co_await WaitForSeconds(delaySpawnTime);
    // Undoes the switch-off made in Dead; ReSpawn itself does not touch the sword's collider.
    if (Collider2D* sword = WeaponCollider()) sword->SetEnabled(true);
    ReSpawn();
}

void Fish::OnRevive() { StartCoroutine(RespawnDelay()); }

void Fish::ReSpawn() {
    // Only bots get a new place and size. The player returns where it died, with its size and
    // level kept.
    if (!isPlayer && !isBoss) {
        transform().SetPosition(MainModel::RandomPosOutOfView());
        if (auto* ai = GetComponent<EnemyAI>()) ai->Wander();
        UpdateSizeRespawn();
    }
    if (mySpeedUpEff) mySpeedUpEff->Stop();
    Immortal(immortalTime);
    ActivateChild(true);
    // Replaces the close-up set at death with the view for the kept level, for example 1400 + 500
    // = 1900 at level 1.
    if (isPlayer) UpdateCameraSize();
    isDead = false;
    if (isPlayer) GameController::UpdatePlayerKill(killed);
    if (myMana) myMana->UpdateMana(FULL_MANA);
    if (myWeapon) myWeapon->UpdateSword(level, mySwordType);
}

void Fish::UpdateSizeRespawn() {
    int r = Random::Range(0, 100);
    float s = baseScale;
    if (r > K::KEEP_ENEMY_SIZE_RATIO) {
        float factor = r > K::BIGGER_ENEMY_SIZE_RATIO ? 1.3f : 0.7f;
        // Sizes follow the player's current scale: at 200 a bot returns at 260 or 140, while at
        // 350 the larger choice of 455 is cut to 400. The cap is not applied to the bot's own
        // baseScale.
        s = std::min(factor * MainModel::match.playerCurrentScale.x, MAX_RESPAWN_SCALE);
    }
    transform().SetLocalScale({s, s, 0});
    GameController::UpdateFishScale(*this, {s, s});
}

// ---- immortality and children ------------------------------------------------------------------------

void Fish::Immortal(float time) {
    StopCoroutine(immortalRoutine);
    // A renewal may cut the previous end's blink short; the body must not stay switched off.
    if (Collider2D* body = BodyCollider()) body->SetEnabled(true);
    // The handle is kept so that a renewal can stop this run. Without that, the earlier timer
    // would end the new immortality too soon.
    immortalRoutine = StartCoroutine(ImmortalFor(time));
}

Routine Fish::ImmortalFor(float time) {
    isImmotal = true;
    if (myShield) myShield->SetEnabled(true);
    co_await WaitForSeconds(time);
    isImmotal = false;
    if (myShield) myShield->SetEnabled(false);
    // Taken now rather than at the start: the body's hit area is built after the first immortality begins.
    Ref<Collider2D> body = BodyCollider();
    // With no hit area there is nothing to blink; immortality and shield have already been
    // switched off above.
    if (!body) co_return;
    // Off for a frame and on again, so a sword resting on the body reports its contact afresh.
    body->SetEnabled(false);
    co_await NextFrame();
    // Checked again because the collider may have been replaced during the frame in between.
    if (body) body->SetEnabled(true);
}

void Fish::OnGodlike() { Immortal(immortalTime); }

void Fish::ActivateChild(bool isActive) {
    // The smaller count guards against children removed since the start.
    int count = std::min(myChildAmount, transform().childCount());
    for (int i = 0; i < count; ++i) {
        GameObject& child = transform().GetChild(i).gameObject();
        if (&child == magnet.get()) continue;
        // The death effect gets the opposite state of the other children, so it shows exactly
        // while the fish is dead.
        child.SetActive(&child == deadEff.get() ? !isActive : isActive);
    }
}

void Fish::ActivateMagnet(bool toActive, float radius) {
    if (!magnet) return;
    magnet->SetActive(toActive);
    if (auto* circle = magnet->GetComponent<CircleCollider2D>()) circle->radius = radius;
}

// ---- rank, points text, stars ------------------------------------------------------------------------

// Every point scored in a match ranks every fish again, yet a crown changes seldom: the skin is put on again
// only for another crown than the one last asked for.
void Fish::OnUpdateRank(Fish& fish, int rank) {
    if (&fish != this || isBoss) return;
    bool crowned = rank >= 1 && rank <= CROWNED_RANKS;
    // The number runs against the rank: rank 1 asks for crown_3, rank 2 for crown_2, rank 3 for
    // crown_1, and rank 4 for none.
    std::string crown = crowned ? "crown_" + std::to_string(CROWNED_RANKS + 1 - rank) : "";
    if (crownAsked == crown) return;
    crownAsked = crown;
    // Only the latest rank matters while the body is not ready yet.
    StopCoroutine(crownRoutine);
    crownRoutine = StartCoroutine(ShowCrown(std::move(crown)));
}

// The name is taken by value so that it lives in the coroutine while it waits for the body.
Routine Fish::ShowCrown(std::string crown) {
    co_await WaitForBody();
    GameExtension::SetMixSkin(*myBodySkeleton, std::to_string(ToInt(myType)), crown);
}

void Fish::OnShowPoint(int point, Fish& enemy) {
    // Every bot and boss hears this event, so each shows the text only when it is the fish named.
    if (&enemy != this || !pointText) return;
    TextMesh& label = *pointText;
    Transform& at = label.transform();
    at.SetLocalRotation(0);
    at.SetLocalPosition(POINT_TEXT_START);
    RenderTweens::Fade(label, 1, SHOW_SECONDS);
    label.gameObject().SetActive(true);
    // Cancels the flip inherited from the fish so that the text stays upright.
    at.SetLocalScale({1, FacingSign(), 1});
    label.text = "+" + std::to_string(point);
    Vector3 from = at.position();
    Tween::Move(at, {from.x, from.y + POINT_TEXT_RISE, from.z}, POINT_TEXT_SECONDS);
    Ref<GameObject> shown = label.gameObject();
    RenderTweens::Fade(label, 0, POINT_TEXT_SECONDS).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

void Fish::ThrowShuriken() {
    // Reset before the prefab check, so a fish without a star prefab tries again once per interval
    // rather than every frame.
    shurikenTimer = 0;
    if (!shurikenPrefab) return;
    GameObject& star = Instantiate(shurikenPrefab, transform().position(), 0);
    if (auto* thrown = star.GetComponent<ObjectShuriken>()) thrown->SetFish(*this);
    if (auto* body = star.GetComponent<Rigidbody2D>()) body->AddForce(SHURIKEN_FORCE);
}

void Fish::OnDestroy() {
    // The handlers capture this fish, so they must be gone before it is; a later event would
    // otherwise reach a destroyed object.
    subscriptions.Clear();
    // A match torn down during the player's slow motion must not leave the game slowed.
    if (slowMotion) EndSlowMotion();
}

void Fish::EndSlowMotion() {
    slowMotion = false;
    Time::SetTimeScale(1);
    MainModel::match.currentTimeScale = 1;
}

}  // namespace game
