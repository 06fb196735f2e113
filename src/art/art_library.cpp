#include "art/art_library.h"

#include "art/effect_art.h"
#include "art/fish_art.h"
#include "art/flag_art.h"
#include "art/hud_art.h"
#include "art/look_tables.h"
#include "art/prop_art.h"
#include "art/sea_art.h"
#include "art/skeleton_library.h"
#include "art/sword_art.h"

namespace game {

void ArtLibrary::RegisterAll() {
    SkeletonLibrary::RegisterAll();
    FishArt::Register(LookTables::Fish(), FishSpecies::ArenaBoss());
    SwordArt::Register(LookTables::Swords());
    EffectArt::Register();
    SeaArt::Register();
    PropArt::Register();
    FlagArt::Register();
    HudArt::Register();
}

}  // namespace game
