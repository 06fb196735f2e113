/*
 * Gathers the texts and numbers that different parts of the game must agree on, such as storage
 * keys, clip names and arena bounds. The strings are inline static members, so the header can be
 * included in many sources while the program holds one object of each. Code refers to the constant
 * and the outside world to its text: renaming a constant is harmless, but changing the text of a
 * storage key cuts the game off from values already saved under it.
 */
#pragma once

#include <string>

namespace game {

// The game's fixed names and numbers: saved keys, sound names, ad placements, tutorial texts, boost
// descriptions, arena bounds, bot ratios and tags.
struct GameConstant {
    // Saved profile keys.
    static inline const std::string PLAYER_PREF_TOTAL_HEAD = "player-total-coin";  // holds heads
    static inline const std::string PLAYER_PREF_TOTAL_BOSS_KILLED = "player-total-boss-killed";
    static inline const std::string PLAYER_PREF_TOTAL_LEVEL_PLAYED = "player-total-level-played";
    static inline const std::string PLAYER_PREF_FISH_TYPE = "player_fish_type";
    static inline const std::string PLAYER_PREF_SWORD_TYPE = "player_sword_type";
    // MainModel::KeepNameShort looks at this key directly to tell a stored name from a default
    // one, and to measure the name before it is cut.
    static inline const std::string PLAYER_PREF_USER_NAME = "user_name";
    // The unlocked and got lists are stored as one text of integers through TextList. A profile
    // without the key starts with the list "1".
    static inline const std::string PLAYER_PREF_UNLOCKED_FISHES = "unlocked-fishes";
    // The text says "unlock", not "unlocked" as for the fishes. Saves are found by this exact
    // text, so it must stay as it is.
    static inline const std::string PLAYER_PREF_UNLOCKED_SWORDS = "unlock-swords";
    // Kept apart from the unlocked list: MainModel::UnlockFish adds to that one and
    // MainModel::GetFish to this one, so a skin can be unlocked without being listed here.
    static inline const std::string PLAYER_PREF_GOT_FISHES = "got-fishes";
    static inline const std::string PLAYER_PREF_GOT_SWORDS = "got-swords";
    // Starts as "0" rather than "1". The 0 is an entry that matches no fish row, and the profile
    // check lets it pass.
    static inline const std::string PLAYER_PREF_GOT_BOSS = "got-boss";
    static inline const std::string PLAYER_PREF_TUTORIAL_DONE = "tutorial-done";
    static inline const std::string PLAYER_PREF_SWAP_CONTROLLER = "swap-controller";
    static inline const std::string PLAYER_PREF_KEY_TREASURE = "key-treasure";
    static inline const std::string PLAYER_PREF_WIN_TIME = "win-time";
    static inline const std::string PLAYER_PREF_REVIEWED = "reviewed";
    static inline const std::string PLAYER_PREF_DIFFICULT_LEVEL = "difficult-level";
    static inline const std::string PLAYER_PREF_USER_RANK = "user-rank";
    static inline const std::string PLAYER_PREF_USER_POINT = "user-point";
    static inline const std::string PLAYER_PREF_UNLOCKED_MAP = "unlocked-map";
    static inline const std::string PLAYER_PREF_LAST_OFFLINE_TIME = "last-offline-time";
    // A different key from "player-total-coin" above, which holds heads. Mixing up the two would
    // overwrite one counter with the other.
    static inline const std::string PLAYER_PREF_TOTAL_COIN = "total-coin";
    // Six integers written by HeadPicks in a fixed order: three fish types, then three sword
    // types, with 0 for a pick that is not set.
    static inline const std::string PLAYER_PREF_HEAD_PICKS = "head-picks";
    static inline const std::string PLAYER_PREF_MUSIC = "music";
    static inline const std::string PLAYER_PREF_SOUND = "sound";
    static inline const std::string PLAYER_PREF_HAPTIC = "haptic";
    static inline const std::string PLAYER_PREF_DYNAMIC_RUSH = "dynamic-rush";
    static inline const std::string PLAYER_PREF_DYNAMIC_CONTROLLER = "dynamic-controller";
    // Declared for older saves; nothing stores or reads them.
    static inline const std::string PLAYER_PREF_USER_FISH = "user-fish";
    static inline const std::string PLAYER_PREF_USER_SWORD = "user-sword";
    static inline const std::string PLAYER_PREF_SWITCH_CONTROL = "switch-control";

    // Sound clip names.
    static inline const std::string AUDIO_MUSIC_MENU = "music_menu";
    static inline const std::string AUDIO_MUSIC_INGAME = "music_ingame";
    static inline const std::string AUDIO_MUSIC_BACKGROUND = "music_background";
    static inline const std::string AUDIO_MUSIC_BONUS_MODE = "music_bonus_mode";
    static inline const std::string AUDIO_MUSIC_WIN = "music_win";
    static inline const std::string AUDIO_MUSIC_LOSE = "music_lose";
    static inline const std::string AUDIO_UI_CLICK = "ui_click";
    static inline const std::string AUDIO_UI_START = "ui_start";
    static inline const std::string AUDIO_UI_CLAIM = "ui_claim";
    static inline const std::string AUDIO_UI_UNLOCKED_POPUP = "ui_unlocked_popup";
    static inline const std::string AUDIO_COIN_CLAIM_RAIN = "coin_claim_rain";
    static inline const std::string AUDIO_INGAME_CLASH_1 = "ingame_clash_1";
    static inline const std::string AUDIO_INGAME_BEING_HIT = "ingame_being_hit";
    static inline const std::string AUDIO_INGAME_COLLECT_ITEM = "ingame_collect_item";
    static inline const std::string AUDIO_INGAME_BIGGER = "ingame_bigger";
    static inline const std::string AUDIO_BOSS_APPEAR = "boss_appear";
    static inline const std::string AUDIO_BOSS_KILL_2 = "boss_kill2";
    static inline const std::string AUDIO_REVIVE_COUNTDOWN = "revive_count_down";
    static inline const std::string AUDIO_BOOSTER_COLLECT = "booster_collect";
    // The five names from here to AUDIO_GODLIKE fill MainModel::multiKillSounds in this order,
    // from the double kill upward.
    static inline const std::string AUDIO_DOUBLE_KILL = "announcer_doublekill";
    static inline const std::string AUDIO_TRIPLE_KILL = "announcer_triplekilll";
    static inline const std::string AUDIO_QUADRA_KILL = "announcer_quadrakill";
    static inline const std::string AUDIO_PENTA_KILL = "announcer_pentakill";
    static inline const std::string AUDIO_GODLIKE = "announcer_godlike";
    static inline const std::string AUDIO_INGAME_CLASH = "ingame_clash";
    static inline const std::string AUDIO_SPEED_BOOST = "speed_boost";
    static inline const std::string AUDIO_UI_CONFIRM = "ui_confirm";
    // Shares its clip with AUDIO_UI_CONFIRM. It has a name of its own so that the sound for heads
    // can be changed without touching the confirm sound.
    static inline const std::string AUDIO_COLLECT_HEAD = "ui_confirm";
    static inline const std::string AUDIO_UI_TOP1 = "ui_top1";

    // Rewarded ad placements and interstitial locations.
    static inline const std::string REWARD_GET_SKIN = "GET_SKIN";
    static inline const std::string REWARD_GET_SWORD = "GET_SWORD";
    static inline const std::string REWARD_GET_ALL_SKIN = "GET_ALL_SKIN";
    static inline const std::string REWARD_GET_BOSS = "GET_BOSS";
    static inline const std::string REWARD_GET_KEY_TREASURE = "GET_KEY_TREASURE";
    static inline const std::string REWARD_REVIVE = "REVIVE";
    static inline const std::string REWARD_X2_HEAD = "X2_HEAD";
    static inline const std::string REWARD_GET_BOOSTER = "GET_BOOSTER";
    static inline const std::string REWARD_X2_OFFLINE_REWARD = "X2_OFFLINE_REWARD";
    // The interstitial texts mix hyphens and underscores, as in "inter-lose" and
    // "inter_lose_no_thanks". They are plain identifiers compared as written, so the spelling must
    // not be evened out on one side alone.
    static inline const std::string INTER_LOSE = "inter-lose";
    static inline const std::string INTER_WIN = "inter-win";
    static inline const std::string INTER_START = "inter_start";
    static inline const std::string INTER_LOSE_NO_THANKS = "inter_lose_no_thanks";

    // Tutorial speech texts.
    static inline const std::string TUTORIAL_INTRO = "KILL OTHER FISH AND GET THE CROWN!";
    static inline const std::string TUTORIAL_MOVE = "MOVE WITH JOYSTICK";
    // The line break is part of the text, which therefore takes two lines in the speech box.
    static inline const std::string TUTORIAL_SPEED_UP = "SPEED UP WITH \n THIS BUTTON";
    static inline const std::string TUTORIAL_LETS_GO = "LET'S GO";

    // Skin boost descriptions.
    static inline const std::string BOOST_MOVE_FAST = "Improve movement speed";
    // These texts do not follow the numbers of BoostType: the fifth is about base mana, which is 7
    // there, and Shuriken has no text here. They cannot be indexed by the enum value.
    static inline const std::string BOOST_UNLIMIT_MANA = "Never lose mana";
    static inline const std::string BOOST_MORE_MANA_WHEN_EAT = "X2 mana when eat meat";
    static inline const std::string BOOST_GET_SHIELD_KILL = "Get shield when get kill";
    static inline const std::string BOOST_MORE_BASE_MANA = "More base mana";
    static inline const std::string BOOST_MORE_SHIELD_TIME = "More shield time";
    static inline const std::string BOOST_REVIVE = "Revive after dead";
    static inline const std::string BOOST_NOTHING = "Best fish to start with";

    // Arena bounds in world units: x in [-X_BORDER, X_BORDER], y in [-Y_BORDER, Y_BORDER].
    static constexpr float X_BORDER = 6800;
    // Both borders are half extents around the world origin, so the arena measures 13600 by 6800
    // units. MainModel::RandomPosOutOfView draws its points between the negative and positive
    // values and falls back on the corners they form.
    static constexpr float Y_BORDER = 3400;

    // Bots: respawn size chances (percent) and the cap of the action-change chance.
    static constexpr int KEEP_ENEMY_SIZE_RATIO = 40;
    static constexpr int BIGGER_ENEMY_SIZE_RATIO = 50;
    // A percentage like the two above, so a change should stay between 0 and 100.
    static constexpr int MAX_BOT_CHANGE_ACTION_PERCENTAGE = 70;

    // Sword skins are WEAPON_HEADER + type + "_" + level.
    static inline const std::string WEAPON_HEADER = "kiem_";

    // Physics layers of the arena.
    static inline const std::string LAYER_FISH = "Fish";
    // The same text as TAG_WEAPON below. Layers and tags are separate sets of names, so code
    // should use the constant of the set it means.
    static inline const std::string LAYER_WEAPON = "Weapon";
    static inline const std::string LAYER_PICKUP = "Pickup";
    static inline const std::string LAYER_MAGNET = "Magnet";
    static inline const std::string LAYER_KEY = "Key";
    static inline const std::string LAYER_CAGE = "Cage";
    static inline const std::string LAYER_SHURIKEN = "Shuriken";
    static inline const std::string LAYER_OBSERVER = "Observer";
    static inline const std::string LAYER_CAMERA_BOUNDS = "CameraBounds";

    // Object tags, which tell apart objects whatever physics layer they are on.
    static inline const std::string TAG_PLAYER = "Player";
    static inline const std::string TAG_ENEMY = "Enemy";
    static inline const std::string TAG_WEAPON = "Weapon";
};

}  // namespace game
