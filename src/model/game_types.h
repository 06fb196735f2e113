#pragma once

namespace game {

// The identifiers read best as rows.
// clang-format off
// Fish skin identifier; skins on skeletal displays are named by the number in decimal ("7").
enum class FishType : int {
    Fish_1 = 1, Fish_2, Fish_3, Fish_4, Fish_5, Fish_6, Fish_7, Fish_8, Fish_9, Fish_10, Fish_11, Fish_12,
    Fish_13, Fish_14, Fish_15, Fish_16, Fish_17, Fish_18, Fish_19, Fish_20, Fish_21, Fish_22, Fish_23
};

// Sword identifier; a sword's skin is "kiem_<type>_<level>".
enum class SwordType : int {
    Sword_1 = 1, Sword_2, Sword_3, Sword_4, Sword_5, Sword_6, Sword_7, Sword_8, Sword_9, Sword_10, Sword_11,
    Sword_12, Sword_13, Sword_14, Sword_15
};

// Passive boost a fish skin grants in a match.
enum class BoostType : int {
    None = 0, MoveFast = 1, InfinityMana = 2, EatMoreMana = 3, BonusKill = 4, ShieldTime = 5, BonusShield = 6,
    MoreBaseMana = 7, Shuriken = 8, FreeRevive = 9
};

// Start booster won in the bonus race or taken from the booster bar.
enum class BoosterType : int { Magnet = 0, Shield = 1, InfinityMana = 2 };

// How a fish skin is unlocked by progression.
enum class ConditionType : int { Head = 0, Boss = 1, Level = 2 };

// Popups of the menu.
enum class PopupType : int { None = 0, Shop = 1, MatchMaking = 2, Setting = 3, RateUs = 4, Collection = 5, OfflineReward = 6 };

// Reward kind of the bonus race.
enum class MStartRewardType : int { Booster = 0, Fish = 1 };

// Settings toggles.
enum class ToggleSettingType : int { Music = 0, Sound = 1, Haptic = 2, Dynamic_Rush = 3, Dynamic_Controller = 4 };
// clang-format on

constexpr int ToInt(FishType t) { return static_cast<int>(t); }
constexpr int ToInt(SwordType t) { return static_cast<int>(t); }
constexpr int ToInt(BoostType t) { return static_cast<int>(t); }
constexpr int ToInt(BoosterType t) { return static_cast<int>(t); }
constexpr int ToInt(ConditionType t) { return static_cast<int>(t); }

}  // namespace game
