/*
 * Runs the guide as a chain of numbered step events. OnStepComplete reacts to each number, and
 * where the next step only needs time to pass, RaiseAfter raises it through GameController. Steps
 * 1 and 3 are not raised here, so the chain waits there for the player. Two alphas fade
 * separately: introAlpha for the demo fish and guideAlpha for the mermaid, her box and the text.
 * MainModel::match.isPaused is set in Start, lifted when the intro has faded, and then rewritten
 * by RaiseAfter before it raises a step.
 */
#include "modes/tutorial.h"

#include <utility>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float STEP_DELAY_SECONDS = 3;
constexpr float LETS_GO_SECONDS = 1;
constexpr Color TEXT_RED{1, 0, 0, 1};

// Gives null when the demo fish is missing, has no child, or its first child has no particle
// system; SetIntroAlpha skips a null one.
ParticleSystem* FirstChildBubbles(const Ref<GameObject>& demo) {
    if (!demo || demo->transform().childCount() == 0) return nullptr;
    return demo->transform().GetChild(0).gameObject().GetComponent<ParticleSystem>();
}

// Puts a piece of the guide at `place`: a UI rectangle by its anchored position, anything else locally.
void Place(Transform& piece, Vector2 place) {
    if (auto* rect = dynamic_cast<RectTransform*>(&piece))
        rect->SetAnchoredPosition(place);
    else
        piece.SetLocalPosition({place.x, place.y, 0});
}

}  // namespace

// Switched off at once as well as destroyed, so that nothing of it starts in the frame before it goes (its
// Start would freeze the player's fish).
void Tutorial::Awake() {
    // Only a saved 1 counts as finished; with any other value the tutorial stays and runs.
    MainModel::tutorialDone = PlayerPrefController::GetTutorialDone() == 1;
    if (!MainModel::tutorialDone) return;
    gameObject().SetActive(false);
    Destroy(gameObject());
}

void Tutorial::Start() {
    UpdateText(GameConstant::TUTORIAL_INTRO);
    playerBubble = FirstChildBubbles(player);
    enemyBubble = FirstChildBubbles(targetFish);
    // Holds the match still behind the intro until HideChild's fade completes.
    MainModel::match.isPaused = true;
    // Kept apart from `subscriptions` so that the first touch can drop this handler alone while
    // the step handler stays connected.
    firstTouch = GameController::tutorialFirstTouch.Add([this] { OnFirstTouch(); });
    subscriptions.Add(GameController::tutorialStepCompleteEvent, [this](int step) { OnStepComplete(step); });
}

void Tutorial::OnDestroy() {
    firstTouch.Disconnect();
    subscriptions.Clear();
    guideFade.Kill();
}

void Tutorial::OnFirstTouch() {
    // Disconnected first, so a further touch cannot start the closing fade again.
    firstTouch.Disconnect();
    HideChild();
}

void Tutorial::HideChild() {
    ShowHideMermaid(false);
    // The tween's callbacks capture a Ref and test it before use, so they do nothing once this
    // Tutorial is gone.
    Ref<Tutorial> self = *this;
    Tween::To([self] { return self ? self->introAlpha : 0.0f; },
              [self](float alpha) {
                  if (self) self->SetIntroAlpha(alpha);
              },
              0, FADE_SECONDS)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (!self) return;
            // Step 0 is announced while isPaused is still true; the demo fish are switched off and
            // the match released after that.
            GameController::TutorialStepComplete(STEP_INTRO_OVER);
            if (self->player) self->player->SetActive(false);
            if (self->targetFish) self->targetFish->SetActive(false);
            MainModel::match.isPaused = false;
        });
}

void Tutorial::SetIntroAlpha(float alpha) {
    introAlpha = alpha;
    // Starts at 1 because skeleton 0 is the mermaid, whose alpha belongs to SetGuideAlpha; both
    // fades run at once when the intro ends.
    for (size_t i = 1; i < skeletons.size(); ++i)
        if (skeletons[i] && skeletons[i]->skeleton()) skeletons[i]->skeleton()->color = Color{1, 1, 1, alpha};
    for (const Ref<ParticleSystem>& bubbles : {playerBubble, enemyBubble})
        if (bubbles) bubbles->startColor = Color{1, 1, 1, alpha};
}

void Tutorial::ShowHideMermaid(bool toShow, std::function<void()> callback) {
    // A new fade takes over from one still running, from wherever that one got to.
    guideFade.Kill();
    Ref<Tutorial> self = *this;
    guideFade = Tween::To([self] { return self ? self->guideAlpha : 0.0f; },
                          [self](float alpha) {
                              if (self) self->SetGuideAlpha(alpha);
                          },
                          toShow ? 1.0f : 0.0f, FADE_SECONDS)
                    .SetLink(gameObject())
                    .OnComplete([callback = std::move(callback)] {
                        if (callback) callback();
                    });
}

void Tutorial::SetGuideAlpha(float alpha) {
    guideAlpha = alpha;
    if (!skeletons.empty() && skeletons[0] && skeletons[0]->skeleton())
        skeletons[0]->skeleton()->color = Color{1, 1, 1, alpha};
    if (textBox) textBox->color = Color{1, 1, 1, alpha};
    // The colour is replaced whole at each change of alpha, so the red has to be given again with
    // it.
    if (tutorialText) tutorialText->color = Color{TEXT_RED.r, TEXT_RED.g, TEXT_RED.b, alpha};
}

void Tutorial::UpdateText(const std::string& text) {
    if (tutorialText) tutorialText->text = text;
}

// Side -1 negates x in both position and scale and leaves y alone: the mermaid goes from x = -690
// to 690 and her horizontal scale from 22 to -22.
void Tutorial::RotateMermaid(int leftSide) {
    const auto side = static_cast<float>(leftSide);
    if (!skeletons.empty() && skeletons[0]) {
        Transform& mermaid = skeletons[0]->transform();
        mermaid.SetLocalScale({mermaidScale * side, mermaidScale, 1});
        Place(mermaid, {mermaidPosition.x * side, mermaidPosition.y});
    }
    // The text is a child of the box, which is flipped by the same factor; -1 x -1 = 1, so the
    // words still read left to right on the mirrored side.
    if (tutorialText) tutorialText->transform().SetLocalScale({side, 1, 1});
    if (textBox) {
        textBox->transform().SetLocalScale({textBoxScale * side, textBoxScale, 1});
        Place(textBox->transform(), {textBoxPosition.x * side, textBoxPosition.y});
    }
}

int Tutorial::JoystickGuideSide() { return MainModel::swapController ? -JOYSTICK_SIDE : JOYSTICK_SIDE; }

void Tutorial::ShowHighlight(const Ref<GameObject>& effect, bool show) {
    if (effect) effect->SetActive(show);
}

// Timing of the chain: step 1, 3 s, step 2, the player's boost as step 3, 3 s, step 4, 1 s, step
// 5, a fade of 1 s, step 6.
void Tutorial::OnStepComplete(int stepCompleted) {
    switch (stepCompleted) {
        case STEP_INTRO_OVER:
            RotateMermaid(JoystickGuideSide());
            ShowHideMermaid(true);
            ShowHighlight(moveButtonEff, true);
            UpdateText(GameConstant::TUTORIAL_MOVE);
            break;
        case STEP_FIRST_MOVE:
            if (MainModel::firstMove) break;  // the steering reports its first move once; a repeat is ignored
            MainModel::firstMove = true;
            ShowHideMermaid(false);
            ShowHighlight(moveButtonEff, false);
            StartCoroutine(RaiseAfter(STEP_DELAY_SECONDS, STEP_TEACH_BOOST, true));
            break;
        case STEP_TEACH_BOOST:
            // With the controls not swapped JoystickGuideSide gives -1, so this passes 1 and the
            // guide moves to x = -690, leaving the side she took for the stick.
            RotateMermaid(-JoystickGuideSide());
            ShowHideMermaid(true);
            ShowHighlight(slideButtonEff, true);
            UpdateText(GameConstant::TUTORIAL_SPEED_UP);
            break;
        case STEP_FIRST_BOOST:
            ShowHideMermaid(false);
            ShowHighlight(slideButtonEff, false);
            StartCoroutine(RaiseAfter(STEP_DELAY_SECONDS, STEP_LETS_GO, false));
            break;
        case STEP_LETS_GO:
            // RotateMermaid is not called here, so the guide comes back on the side she took for
            // the speed button.
            ShowHideMermaid(true);
            UpdateText(GameConstant::TUTORIAL_LETS_GO);
            StartCoroutine(RaiseAfter(LETS_GO_SECONDS, STEP_HIDE_GUIDE, false));
            break;
        case STEP_HIDE_GUIDE: {
            Ref<GameObject> self = gameObject();
            ShowHideMermaid(false, [self] {
                // Raised before the object is switched off. This class handles the step event too,
                // and step 6 falls through to the default case.
                GameController::TutorialStepComplete(STEP_OVER);
                if (self) self->SetActive(false);
            });
            break;
        }
        default:
            break;
    }
}

// Raises `step` `seconds` from now, the player's fish frozen (while the guide waits for the boost) or free.
Routine Tutorial::RaiseAfter(float seconds, int step, bool paused) {
    co_await WaitForSeconds(seconds);
    // Written before the step is raised, so the step's handlers already see the new pause state.
    MainModel::match.isPaused = paused;
    GameController::TutorialStepComplete(step);
}

}  // namespace game
