/*
 * Fills the game's art registries in one pass. RegisterAll loads the fish and sword look tables
 * into local maps, passes them to the fish and sword drawings, then hands them over to the
 * skeleton library. The other art classes register without arguments, so they take nothing from
 * these maps.
 */
#include "art/art_library.h"

#include "art/effect_art.h"
#include "art/fish_art.h"
#include "art/flag_art.h"
#include "art/hud_art.h"
#include "art/icon_art.h"
#include "art/lobby_art.h"
#include "art/look_tables.h"
#include "art/menu_art.h"
#include "art/popup_art.h"
#include "art/prop_art.h"
#include "art/race_art.h"
#include "art/results_art.h"
#include "art/sea_art.h"
#include "art/shop_art.h"
#include "art/skeleton_library.h"
#include "art/small_popup_art.h"
#include "art/sword_art.h"
#include "art/tutorial_art.h"

namespace game {

void ArtLibrary::RegisterAll() {
    // The look tables are read once: a damaged row is reported once, and skeletons and drawings agree.
    std::map<int, FishSpecies> species = LookTables::Fish();
    std::map<int, SwordLook> looks = LookTables::Swords();
    FishArt::Register(species, FishSpecies::ArenaBoss());
    SwordArt::Register(looks);
    // This must stay after the fish and sword registrations: the moves may leave both maps empty.
    SkeletonLibrary::RegisterAll(std::move(species), std::move(looks));
    EffectArt::Register();
    SeaArt::Register();
    PropArt::Register();
    FlagArt::Register();
    HudArt::Register();
    PopupArt::Register();
    SmallPopupArt::Register();
    MenuArt::Register();
    ResultsArt::Register();
    IconArt::Register();
    LobbyArt::Register();
    ShopArt::Register();
    RaceArt::Register();
    TutorialArt::Register();
}

}  // namespace game
