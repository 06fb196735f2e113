#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

// The guided first match: an intro where one fish kills another on a loop, a touch anywhere to begin, then
// the mermaid guide teaches the stick and the speed button and sends the player off with "LET'S GO". Each
// finished step is announced with GameController::TutorialStepComplete; the match, the camera, the HUD,
// the controls and the board do the rest. An arena whose profile has finished the tutorial loses this
// object as it wakes.
class Tutorial : public engine::Component {
public:
    // The step numbers this guide raises or reacts to.
    static constexpr int STEP_INTRO_OVER = 0;
    static constexpr int STEP_FIRST_MOVE = 1;
    static constexpr int STEP_TEACH_BOOST = 2;
    static constexpr int STEP_FIRST_BOOST = 3;
    static constexpr int STEP_LETS_GO = 4;
    static constexpr int STEP_HIDE_GUIDE = 5;
    static constexpr int STEP_OVER = 6;
    // The guide stands on this side to teach the stick when the controls are not swapped (the other side,
    // 1, to teach the speed button): across the screen from the control it points at.
    static constexpr int JOYSTICK_SIDE = -1;

    // Scene references.
    engine::Ref<engine::GameObject> player;      // the intro's demo fish; its first child holds bubbles
    engine::Ref<engine::GameObject> targetFish;  // the intro's demo victim; its first child holds bubbles
    engine::Ref<engine::Text> tutorialText;      // the speech, drawn red
    // Index 0 is the mermaid guide; 1 and up are the intro's demo skeletons.
    std::vector<engine::Ref<engine::SkeletonGraphic>> skeletons;
    engine::Ref<engine::Image> textBox;  // the speech box; the text is its child
    engine::Ref<engine::GameObject> slideButtonEff;
    engine::Ref<engine::GameObject> moveButtonEff;
    // Where the guide and its box stand for side 1, in their frame's units from the middle of its top edge
    // (the guide by her waist, the box by its middle); side -1 mirrors both.
    engine::Vector2 mermaidPosition{-690, -175};
    float mermaidScale = 22;
    engine::Vector2 textBoxPosition{110, -110};
    float textBoxScale = 1;

    // Handler of the tutorial step event.
    void OnStepComplete(int stepCompleted);
    // Handler of the first touch on the intro; runs once.
    void OnFirstTouch();
    void UpdateText(const std::string& text);
    // Places the guide and its box on one side (1) or the mirrored one (-1).
    void RotateMermaid(int leftSide);
    // Fades the guide, its box and its text in (toShow) or out over one second, then runs `callback`.
    void ShowHideMermaid(bool toShow, std::function<void()> callback = {});
    // Ends the intro: the guide and the demo fade out, then step 0 starts the tutorial proper.
    void HideChild();

    // The side the guide takes to point at the stick: mirrored when the controls are swapped.
    static int JoystickGuideSide();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RaiseAfter(float seconds, int step, bool paused);
    void SetGuideAlpha(float alpha);
    void SetIntroAlpha(float alpha);
    void ShowHighlight(const engine::Ref<engine::GameObject>& effect, bool show);

    engine::Subscriptions subscriptions;
    engine::Connection firstTouch;
    engine::Ref<engine::ParticleSystem> playerBubble;
    engine::Ref<engine::ParticleSystem> enemyBubble;
    engine::TweenHandle guideFade;
    float guideAlpha = 1;
    float introAlpha = 1;
};

}  // namespace game
