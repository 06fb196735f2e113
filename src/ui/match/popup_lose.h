#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "model/game_types.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class PopupUnlockSkin;

// The results of a match, won or lost: the outcome, the best rank and the kills, the booking of the match
// into the profile (heads toward the next fish or sword, boss kills toward the next boss skin, matches
// toward the next level skin), the three tracks counting up with flying icons, the keys lit in turn, double
// heads for the rewarded ad "X2_HEAD", the hand-off of new skins to the unlock popup and the way out to
// the menu. Everything starts when the end of the match first shows it; its animations run on real time.
class PopupLose : public engine::Component {
public:
    // Skeleton displays (set in the scene).
    engine::Ref<engine::SkeletonGraphic> playerSkeleton;
    engine::Ref<engine::SkeletonGraphic> nextFishSkeleton;
    engine::Ref<engine::SkeletonGraphic> nextTwoFishSkeleton;
    engine::Ref<engine::SkeletonGraphic> nextSwordSkeleton;
    engine::Ref<engine::SkeletonGraphic> nextTwoSwordSkeleton;
    engine::Ref<engine::SkeletonGraphic> nextBossFishSkeleton;
    engine::Ref<engine::SkeletonGraphic> nextLevelFishSkeleton;
    // Texts (set in the scene).
    engine::Ref<engine::Text> highestRankText;
    engine::Ref<engine::Text> killedText;
    engine::Ref<engine::Text> unlockSkinText;
    engine::Ref<engine::Text> unlockSkinBossText;
    engine::Ref<engine::Text> unlockSkinLevelText;
    engine::Ref<engine::Text> bonusHeadText;
    // The three filled bars and the boss and level groups (hidden when their track has nothing left).
    engine::Ref<engine::Image> unlockProcessImage;
    engine::Ref<engine::Image> unlockBossProcessImage;
    engine::Ref<engine::Image> unlockLevelProcessImage;
    engine::Ref<engine::GameObject> processBossSkin;
    engine::Ref<engine::GameObject> processLevelSkin;
    // Buttons; the retry button's label reads "New Game" after a win and "Retry" after a loss.
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Text> retryLabel;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> x2Button;
    // Templates of the flying icons (copied, never moved) and where their copies land.
    engine::Ref<engine::Image> headIcon;
    engine::Ref<engine::Image> bossIcon;
    engine::Ref<engine::Image> levelIcon;
    engine::Ref<engine::RectTransform> iconHeadDestination;
    engine::Ref<engine::RectTransform> iconBossDestination;
    engine::Ref<engine::RectTransform> iconLevelDestination;
    // Where the icons set off and the bend of their curve, in the templates' parent's units.
    engine::Vector2 headIconStartPos{-570, -100};
    engine::Vector2 bossIconStartPos{-580, 20};
    engine::Vector2 levelIconStartPos{-570, 190};
    engine::Vector2 headIconBend{-470, 70};
    engine::Vector2 bossIconBend{-470, 220};
    engine::Vector2 levelIconBend{-470, 370};
    // The unlock popup, a direct child of this one: sibling 0 behind the results, last in front.
    engine::Ref<PopupUnlockSkin> popupGetSkinContainer;
    // The outcome banner: sprite 0 for a win, 1 for a loss.
    engine::Ref<engine::Image> resultImage;
    std::array<engine::SpriteRef, 2> resultSprites;
    // Hidden while the unlock popup is open.
    std::vector<engine::Ref<engine::GameObject>> tempName;
    // The treasure keys of the row; each lights up in turn.
    std::array<engine::Ref<engine::Image>, 3> keys;
    // The arena's pointer toward the caged boss; gone once the results open.
    engine::Ref<engine::GameObject> girlPointer;
    // The menu's scene; the arena's builder may point it elsewhere while the game has no menu.
    int menuScene = 1;

    // Working state, read by the tests.
    int playerFishType = 1;
    int randProduct = 0;
    int targetHeadAmount = 0;
    int targetBossAmount = 0;
    int targetLevelAmount = 0;
    int tempHead = 0;
    int tempBossKilled = 0;
    int tempLevelPlayed = 0;
    int headLack = 0;
    bool x2Head = false;
    bool watchAdsX2 = false;
    int rewardType = 0;
    int rewardBossType = 0;
    int rewarLevelType = 0;
    std::vector<ConditionType> unlockSkins;
    bool levelFishTweenDone = false;
    engine::Color newSkinColor{1, 1, 1, 0};

    void RetryOnClick();
    void HomeOnClick();
    void ShopOnClick();
    void X2OnClick();
    void ClosePopupGetSkinOnClick();
    void ShowHidePopupGetSkin(bool toShow);
    // The heads this match books: the kills, and the heads won in the treasure chest.
    static int MatchHeads();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // What one track animates with.
    struct Track {
        engine::Image* bar;
        engine::Text* text;
        engine::Image* icon;
        engine::RectTransform* destination;
        engine::Vector2 start;
        engine::Vector2 bend;
        int* counter;
        int target;
        float seconds;
        engine::Coroutine* iconRoutine;
    };

    void SubscribeButtons();
    engine::Routine SetupSkeleton();
    void OnInterstitialHide();
    void ShowTexts();
    void BookFirstPass();
    Track TrackOf(ConditionType kind);
    void ShowUnlockEff(ConditionType kind, int gain, int amount);
    void OnCounterDone(ConditionType kind);
    engine::Routine CreateIcons(ConditionType kind, int amount);
    void LaunchIcon(const Track& track, bool withSound);
    engine::Routine ShowKeys();
    void OnX2Head();
    void OnGetSkin();
    void OpenUnlockPopupWhenDone();
    void ShowNextSkin();
    void LeaveFor(PopupType popup);

    engine::Coroutine createHeadRoutine;
    engine::Coroutine createBossRoutine;
    engine::Coroutine createLevelRoutine;
    engine::Coroutine setupSkeletonRoutine;
    int countersRunning = 0;
    bool unlockPopupOpened = false;
    engine::Subscriptions subscriptions;
};

}  // namespace game
