/*
 * Builds the matchmaking popup as an object tree and connects its parts to the components that
 * drive them. A shared panel gets a grid of player cards and a scrolling ranking, both placed for
 * the wide layout first; PanelFit then receives the tall size and the tall position of each group.
 * The cards share one fish scale, worked out before the first is built. The fish configuration in
 * MainModel must be filled beforehand, since the skins to measure come from it.
 */
#include "scenes/matchmaking_popup_builder.h"

#include <string>
#include <vector>

#include "art/flag_art.h"
#include "art/skeleton_library.h"
#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/prefab.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "scenes/popup_builder.h"
#include "scenes/skeleton_picture_box.h"
#include "scenes/ui_builder.h"
#include "ui/match/panel_fit.h"
#include "ui/menu/leader_board_manager.h"
#include "ui/menu/leader_board_row.h"
#include "ui/menu/player_infor.h"
#include "ui/menu/popup_matchmaking.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 PANEL_SIZE{1400, 880};
// An upright phone stacks the ranking under the cards.
constexpr Vector2 TALL_PANEL_SIZE{920, 1620};
constexpr float TITLE_CLEARANCE = 110;  // the title banner sits on the panel's top edge
constexpr int COLUMNS = 5;
// The cards' area and the board's, the same size in both layouts; the wide one puts them side by side under
// the title, the tall one stacks them. Positions are from the panel's centre.
constexpr Vector2 CARDS_SIZE{880, 750};
// The cards reach from x -670 to 210 and the board from 230 to 670, leaving 20 units between them
// and 30 to each side of the 1400-wide panel. The cards' top edge is at 330, exactly
// TITLE_CLEARANCE below the panel's top at 440.
constexpr Vector2 CARDS_AT{-230, -45};
// Works down from the panel's top edge: 810 - 110 - 375 puts the cards' centre at y 325.
constexpr Vector2 CARDS_TALL_AT{0, TALL_PANEL_SIZE.y / 2 - TITLE_CLEARANCE - CARDS_SIZE.y / 2};
constexpr Vector2 BOARD_SIZE{440, 620};
constexpr Vector2 BOARD_AT{450, -90};
// Continues below the cards: 325 - 375 - 90 - 310 gives y -450. The gap of 90 must stay larger
// than HEADING_LIFT, because the heading rises 70 above the board; 20 units remain.
constexpr Vector2 BOARD_TALL_AT{0, CARDS_TALL_AT.y - CARDS_SIZE.y / 2 - 90 - BOARD_SIZE.y / 2};
constexpr float HEADING_LIFT = 70;  // the heading's top edge above the board's
constexpr Vector2 CARD_SIZE{168, 330};
constexpr Vector2 FISH_BOX{150, 105};
constexpr float MARKER_GROWTH = 1.5f;  // the marker grows to frame its row
constexpr int BOARD_ROW_HEIGHT = 100;
constexpr float BOARD_ROW_WIDTH = 420;

PlayerInfor& BuildCard(Scene& scene, RectTransform& container, int index, float fishScale) {
    const int column = index % COLUMNS, row = index / COLUMNS;
    // Each card is anchored to the middle of its grid cell: index 7 is column 2, row 1, so its
    // anchor is (0.5, 0.25). Every row after the first gets 0.25, so the grid has room for two
    // rows, ten cards in all. A cell is 176 wide, which leaves 8 units between cards.
    const Vector2 anchor{(static_cast<float>(column) + 0.5f) / COLUMNS, row == 0 ? 0.75f : 0.25f};
    RectTransform& card = UiBuilder::Rect(scene, "PlayerInfor", container, anchor, {0, 0}, CARD_SIZE);
    card.SetPivot(CENTRE);
    RectTransform& frame = UiBuilder::Stretch(scene, PlayerInfor::FRAME_CHILD, card);
    UiBuilder::Picture(frame, "card_searching", Image::Type::Sliced).raycastTarget = false;
    PlayerInfor& infor = card.gameObject().AddComponent<PlayerInfor>();
    infor.loadedFrameSprite = Resources::LoadSprite("card_filled");
    Image& placeholder =
        UiBuilder::Picture(scene, "RandomFish", card, CENTRE, {0, 60}, FISH_BOX, "card_placeholder");
    infor.randomFishImage = placeholder.gameObject();
    // Same place and box as the placeholder above, so one can stand in for the other without the
    // card's layout changing.
    RectTransform& fishRect = UiBuilder::Rect(scene, "Fish", card, CENTRE, {0, 60}, FISH_BOX);
    fishRect.SetLocalScale({fishScale, fishScale, 1});
    SkeletonGraphic& fish = fishRect.gameObject().AddComponent<SkeletonGraphic>();
    fish.skeletonDataAsset = SkeletonLibrary::Fish();
    fish.initialSkinName = "1";
    fish.startingAnimation = "idle";
    fish.loop = true;
    fish.unscaledTime = true;
    infor.skeleton = fish;
    UiBuilder::Picture(scene, PlayerInfor::FLAG_CHILD, card, CENTRE, {0, -50}, FlagArt::SIZE,
                       FlagArt::DEFAULT_FLAG);
    infor.nameText = UiBuilder::Label(scene, "Name", card, {0.5f, 0}, {0, 30}, {CARD_SIZE.x - 12, 60}, 28,
                                      Align::MiddleCenter, UiPalette::TEXT, true);
    return infor;
}

// One leaderboard row: the rank in gold, the name, the points.
Prefab BoardRow() {
    // The prefab is a factory: each call makes a new row with its own component and labels, and
    // nothing is captured or shared between rows.
    return [](Scene& scene) -> GameObject& {
        GameObject& go = scene.CreateGameObject("BoardRow", GameObject::TransformKind::Rect);
        auto& rect = static_cast<RectTransform&>(go.transform());
        // Anchors and pivot all sit at the top centre, so a row's position is measured from the
        // content's top edge to its own.
        rect.SetAnchorMin({0.5f, 1});
        rect.SetAnchorMax({0.5f, 1});
        rect.SetPivot({0.5f, 1});
        // Eight units less than the row height given to the manager, so rows spaced 100 apart are
        // 92 high with a gap between them.
        rect.SetSizeDelta({BOARD_ROW_WIDTH, BOARD_ROW_HEIGHT - 8});
        LeaderBoardRow& row = go.AddComponent<LeaderBoardRow>();
        row.otherSprite = Resources::LoadSprite("board_row");
        row.playerSprite = Resources::LoadSprite("board_row_player");
        Image& back = UiBuilder::Picture(rect, "board_row", Image::Type::Sliced);
        back.raycastTarget = false;
        row.background = back;
        row.rankText = UiBuilder::Label(scene, "Rank", rect, {0, 0.5f}, {16, 0}, {110, 60}, 32,
                                        Align::MiddleLeft, UiPalette::GOLD, true);
        row.nameText = UiBuilder::Label(scene, "Name", rect, {0, 0.5f}, {126, 0}, {190, 60}, 28,
                                        Align::MiddleLeft, UiPalette::TEXT);
        row.pointText = UiBuilder::Label(scene, "Points", rect, {1, 0.5f}, {-16, 0}, {100, 60}, 28,
                                         Align::MiddleRight, UiPalette::GOLD);
        return go;
    };
}

// The world ranking: its heading over a masked, scrolled list of recycled rows with the player's marker.
// Returns the group of the two, which the tall layout moves.
RectTransform& BuildBoard(Scene& scene, RectTransform& panel) {
    RectTransform& group = UiBuilder::Rect(scene, "Ranking", panel, CENTRE, BOARD_AT, BOARD_SIZE);
    UiBuilder::Label(scene, "Heading", group, {0.5f, 1}, {0, HEADING_LIFT}, {BOARD_ROW_WIDTH, 60}, 36,
                     Align::MiddleCenter, UiPalette::GOLD, true)
        .text = "World ranking";
    // The list is a child of the group rather than the group itself, which keeps the heading
    // outside the object that carries the mask.
    RectTransform& board = UiBuilder::Stretch(scene, "LeaderBoard", group);
    RectTransform& content =
        UiBuilder::Rect(scene, "Content", board, {0.5f, 1}, {0, 0}, {BOARD_ROW_WIDTH, 0});
    LeaderBoardManager& manager = board.gameObject().AddComponent<LeaderBoardManager>();
    manager.contentRT = content;
    board.gameObject().AddComponent<Mask>();
    ScrollRect& scroll = board.gameObject().AddComponent<ScrollRect>();
    scroll.content = content;
    scroll.viewport = board;
    scroll.horizontal = false;
    manager.scrollRect = scroll;
    manager.rowPrefab = BoardRow();
    manager.itemHeight = BOARD_ROW_HEIGHT;
    // Divided by the growth so that the grown marker matches a row: 420 by 100 becomes 280 by
    // about 66.7, and 1.5 times that is the full row again. As a child of the content it scrolls
    // with the rows.
    Image& marker = UiBuilder::Picture(scene, "PlayerRank", content, {0.5f, 1}, {0, 0},
                                       Vector2{BOARD_ROW_WIDTH, BOARD_ROW_HEIGHT} / MARKER_GROWTH,
                                       "board_marker", Image::Type::Sliced);
    marker.raycastTarget = false;
    manager.playerRank = marker.rectTransform();
    return group;
}

}  // namespace

GameObject& MatchmakingPopupBuilder::Build(Scene& scene, RectTransform& canvas) {
    RectTransform& panel =
        PopupBuilder::Panel(scene, "PopupMatchmaking", canvas, PANEL_SIZE, PopupMatchmaking::LOADING_TEXT);
    // The root has to be taken here, while it is still the panel's parent; further down the panel
    // moves into the container, and parent() would then return that instead.
    GameObject& root = panel.parent()->gameObject();
    PopupMatchmaking& popup = root.AddComponent<PopupMatchmaking>();
    if (Transform* title = panel.Find("TitleBanner/Title")) popup.titleText = title->GetComponent<Text>();
    // The panel sits in the middle of the card area, which the popup lifts above the banner on a 4:3 screen.
    RectTransform& container = UiBuilder::Stretch(scene, "PlayerContainer", root.transform());
    panel.SetParent(&container, false);
    popup.playerContainer = container;
    PanelFit& fit = panel.gameObject().AddComponent<PanelFit>();
    RectTransform& cards = UiBuilder::Rect(scene, "Cards", panel, CENTRE, CARDS_AT, CARDS_SIZE);
    std::vector<std::string> skins;
    for (const FishConfig& row : MainModel::fishLevelConfig.configs)
        skins.push_back(std::to_string(ToInt(row.fishType)));
    // One scale is fitted over all the configured skins, so every card draws its fish at the same
    // scale whichever skin it shows. Only the box's width enters the fit.
    const float fishScale = SkeletonPictureBox::FitScale(SkeletonLibrary::Fish(), skins, FISH_BOX.x);
    // Cards are added in index order, so the position in players matches the grid, left to right
    // and then down.
    for (int i = 0; i < PopupMatchmaking::CARD_COUNT; ++i)
        popup.players.emplace_back(BuildCard(scene, cards, i, fishScale));
    RectTransform& board = BuildBoard(scene, panel);
    fit.tallSize = TALL_PANEL_SIZE;
    // Lists the whole ranking group, not just its list, so the heading moves along with the board.
    fit.tallPlacements = {{cards, CARDS_TALL_AT}, {board, BOARD_TALL_AT}};
    return root;
}

}  // namespace game
