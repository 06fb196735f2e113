/*
 * Plays the rescue as a chain in which the end of one animation starts the next. Contact starts
 * the shaking of both cage halves, the outer half's end sets off the boss's thanks, and the end of
 * those starts the fade. Start subscribes the handlers that link the steps, and OnDestroy removes
 * them.
 */
#include "core/object_jail.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "model/game_extension.h"
#include "model/main_model.h"

using namespace engine;

namespace game {

namespace {

// A missing skeleton or animation state makes this a no-op, so unset scene references are
// tolerated.
void Play(const Ref<SkeletonAnimation>& target, const std::string& animation, bool loop) {
    if (AnimationState* state = target ? target->animationState() : nullptr)
        state->SetAnimation(0, animation, loop);
}

}  // namespace

void ObjectJail::Init(int bossSkin) {
    // Skins are named by number: boss 4 wears skin "4".
    if (skeleton) GameExtension::SetSkin(*skeleton, std::to_string(bossSkin));
    Play(skeleton, ANIM_HELP, true);
    tempColor = Color::white();
    myBossType = bossSkin;
}

void ObjectJail::Start() {
    auto listen = [this](const Ref<SkeletonAnimation>& target, void (ObjectJail::*handler)(TrackEntry&)) {
        if (AnimationState* state = target ? target->animationState() : nullptr)
            subscriptions.Add(state->Complete,
                              [this, handler](TrackEntry& entry) { (this->*handler)(entry); });
    };
    listen(outterCage, &ObjectJail::OnOuterComplete);
    listen(innerCage, &ObjectJail::OnInnerComplete);
    listen(skeleton, &ObjectJail::OnBossComplete);
}

void ObjectJail::OnDestroy() { subscriptions.Clear(); }

void ObjectJail::OnTriggerEnter2D(Collider2D& /*other*/) {
    // The boss is booked at contact, so the reward does not wait for the animations.
    MainModel::match.bossJustGet = myBossType;
    // The cage opens once: with its collider off, nothing touches it again.
    if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
    Play(outterCage, ANIM_IDLE_OPEN, false);
    Play(innerCage, ANIM_IDLE_OPEN, false);
    if (arrow) Destroy(*arrow);
}

void ObjectJail::OnOuterComplete(TrackEntry& entry) {
    // The end of the opening animation arrives here too; without this check it would restart
    // itself over and over.
    if (entry.animationName() != ANIM_IDLE_OPEN) return;
    Play(outterCage, ANIM_OPEN, false);
    // Only the outer half starts the thanks, so they are not started twice.
    Play(skeleton, ANIM_THANKS, false);
}

void ObjectJail::OnInnerComplete(TrackEntry& entry) {
    if (entry.animationName() == ANIM_IDLE_OPEN) Play(innerCage, ANIM_OPEN, false);
}

void ObjectJail::OnBossComplete(TrackEntry& entry) {
    if (entry.animationName() != ANIM_THANKS) return;
    Play(skeleton, ANIM_IDLE, false);
    FadeOutBoss();
}

void ObjectJail::FadeOutBoss() {
    tempColor.a = 1;
    // The callbacks use this object's fields, hence the link to its game object below.
    Tween::To([this] { return tempColor.a; },
              [this](float alpha) {
                  tempColor.a = alpha;
                  if (Skeleton* art = skeleton ? skeleton->skeleton() : nullptr) art->color = tempColor;
              },
              0, FADE_SECONDS)
        .SetLink(gameObject())
        .OnComplete([this] {
            if (bubble) bubble->Play();
        });
}

}  // namespace game
