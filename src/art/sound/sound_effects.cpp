/*
 * Describes the game's short sounds as data: clip names paired with a small song and a shared peak
 * level, with nothing rendered here. All gathers the list, passing the parts of one-shot sounds
 * through Effect, which gives them a common tempo and echo, while BossWarning builds its own song
 * because it loops at another tempo. Parts of one sound start together unless leading rests or a
 * start beat delay them, so their step rates decide how they line up.
 */
#include "art/sound/sound_effects.h"

#include "art/sound/instruments.h"
#include "model/game_constant.h"

namespace game {

namespace {
using I = Instruments;
using Part = Song::Part;

// Effects are written at 60 bpm, so a part's steps per beat are its steps per second.
SoundRecipe Effect(const std::string& name, std::vector<Part> parts) {
    // The loop length is left at 0, so a line plays once and the clip ends with its last sound and
    // echoes. At this tempo the echo delay is 0.12 seconds, and feedback 0.35 makes four repeats,
    // the last 0.48 seconds after its note. That tail lengthens the clip as soon as one of the
    // parts has an instrument that sends to the echo.
    return {name, Song{.bpm = 60, .echoBeats = 0.12f, .echoFeedback = 0.35f, .parts = std::move(parts)},
            SoundEffects::PEAK_DB};
}

// The warning while the boss gathers: a low detuned siren rising and falling once per two beats against
// a tritone above it, a throbbing drone and a heartbeat, looping every four beats at 80 bpm.
SoundRecipe BossWarning() {
    // Used for both the siren's rate and the song's tempo, so a change here keeps the two in step.
    // At 80 a beat lasts 0.75 seconds and the four-beat loop 3 seconds.
    constexpr float BPM = 80;
    Instrument siren = I::Siren();
    // Gives 80 / 60 / 2 = 0.667 cycles a second, or 1.5 seconds a cycle, which is two beats. The
    // division relies on BPM being a float: with integers it would come to 0. It changes a local
    // instrument and must come before the parts below, which both take their siren from it.
    siren.vibratoRate = BPM / 60 / 2;  // one rise and fall per two-beat note
    // The lines are shorter than the loop and repeat to fill it, so their lengths should divide it
    // evenly or the last pass is cut off. The siren lines take 2 beats and run twice, the drone's
    // single step runs four times, and the kick's 8 steps last 2 beats, striking at beats 0, 0.5,
    // 2 and 2.5. Echo settings stay at the Song defaults, 0.75 beats here, and the ringing wraps
    // round to the loop's start.
    return {
        GameConstant::AUDIO_BOSS_APPEAR,
        Song{.bpm = BPM,
             .loopBeats = 4,
             .parts =
                 {{.instrument = siren, .line = "D3 -", .stepsPerBeat = 1},
                  {.instrument = siren, .line = "Ab3 -", .stepsPerBeat = 1, .velocity = 0.35f},
                  {.instrument = I::Drone(), .line = "D2", .stepsPerBeat = 1},
                  {.instrument = I::Kick(), .line = "x . o . . . . .", .stepsPerBeat = 4, .hitPitch = 33}}},
        SoundEffects::PEAK_DB};
}
}  // namespace

// A line has a single velocity scale and a single hit pitch, which is why some sounds list the
// same instrument twice: the second part can be softer, higher or slightly late. Designated
// initializers must follow the field order of Part, and a field left out keeps its default, so a
// hit without a hit pitch plays at 60.
std::vector<SoundRecipe> SoundEffects::All() {
    // Leading rests place the accents. In the claim sound, at 12 steps a second, the chord, the
    // first coin and the glitter share step 2 and so meet at 0.167 seconds; changing one part's
    // rate would pull them apart. In the growth sound the rising note is held for 4 steps of 0.1
    // seconds, and the chords enter at 0.4 as it is let go. In the boss burst the glitter is held
    // from 0.5 to 1.5 seconds, ending together with the falling sweep's three half-second steps.
    return {
        Effect(GameConstant::AUDIO_UI_CLICK,
               {{.instrument = I::Click(), .line = "x", .stepsPerBeat = 20, .hitPitch = 89}}),
        Effect(GameConstant::AUDIO_UI_START,
               {{.instrument = I::Chime(), .line = "G5 C6 - - -", .stepsPerBeat = 8},
                {.instrument = I::Bell(), .line = ". C7 - - -", .stepsPerBeat = 8, .velocity = 0.25f}}),
        Effect(GameConstant::AUDIO_UI_CLAIM,
               {{.instrument = I::Chime(), .line = "E5 G5 C6+E6 - - -", .stepsPerBeat = 12},
                {.instrument = I::Coin(),
                 .line = ". . x . x",
                 .stepsPerBeat = 12,
                 .velocity = 0.5f,
                 .hitPitch = 88},
                {.instrument = I::Glitter(),
                 .line = ". . x - - -",
                 .stepsPerBeat = 12,
                 .velocity = 0.4f,
                 .hitPitch = 115}}),
        Effect(GameConstant::AUDIO_UI_UNLOCKED_POPUP,
               {{.instrument = I::Bell(), .line = "C6 E6 G6 C7 E7 G7 C8 - - -", .stepsPerBeat = 16},
                {.instrument = I::Chime(),
                 .line = "C5+E5+G5 - - - - - - -",
                 .stepsPerBeat = 16,
                 .velocity = 0.4f},
                {.instrument = I::Glitter(),
                 .line = "x - - - - - - - - -",
                 .stepsPerBeat = 16,
                 .velocity = 0.5f,
                 .hitPitch = 116}}),
        Effect(GameConstant::AUDIO_UI_CONFIRM,
               {{.instrument = I::Marimba(), .line = "A5 E6 - -", .stepsPerBeat = 12},
                {.instrument = I::Bell(), .line = ". E7", .stepsPerBeat = 12, .velocity = 0.2f}}),
        Effect(GameConstant::AUDIO_UI_TOP1,
               {{.instrument = I::SquareLead(), .line = "G5 C6 E6 G6 - - - -", .stepsPerBeat = 10},
                {.instrument = I::Pluck(), .line = ". . . C5+E5+G5 - - - -", .stepsPerBeat = 10},
                {.instrument = I::Bell(),
                 .line = ". . . C7+E7+G7 - - - -",
                 .stepsPerBeat = 10,
                 .velocity = 0.35f},
                {.instrument = I::Kick(),
                 .line = ". . . x",
                 .stepsPerBeat = 10,
                 .velocity = 0.7f,
                 .hitPitch = 33}}),
        // Two streams of pings, a thirty-second apart, tumbling over each other.
        Effect(GameConstant::AUDIO_COIN_CLAIM_RAIN,
               {{.instrument = I::Coin(),
                 .line = "E6 . B6 G#6 . E6 B6 . . E7 B5 . G#6 . E6 . . B6 . E6",
                 .stepsPerBeat = 16},
                {.instrument = I::Coin(),
                 .line = ". B5 . . E6 . . G#6 B6 . . E6 . . B5 . G#6 . . E7",
                 .stepsPerBeat = 16,
                 .velocity = 0.7f,
                 .startBeat = 1.0f / 32}}),
        // The kill: two blades ringing against each other over a body blow.
        Effect(
            GameConstant::AUDIO_INGAME_CLASH_1,
            {{.instrument = I::Scrape(), .line = "x", .stepsPerBeat = 10},
             {.instrument = I::Metal(), .line = "x", .stepsPerBeat = 10, .hitPitch = 79},
             {.instrument = I::Metal(), .line = "x", .stepsPerBeat = 10, .velocity = 0.6f, .hitPitch = 85},
             {.instrument = I::Thud(), .line = "x", .stepsPerBeat = 10, .velocity = 0.6f, .hitPitch = 40}}),
        // A lighter, higher parry.
        Effect(
            GameConstant::AUDIO_INGAME_CLASH,
            {{.instrument = I::Scrape(), .line = "o", .stepsPerBeat = 12},
             {.instrument = I::Metal(), .line = "x", .stepsPerBeat = 12, .hitPitch = 88},
             {.instrument = I::Metal(), .line = "x", .stepsPerBeat = 12, .velocity = 0.5f, .hitPitch = 93}}),
        Effect(GameConstant::AUDIO_INGAME_BEING_HIT,
               {{.instrument = I::Thud(), .line = "x", .stepsPerBeat = 10, .hitPitch = 40},
                {.instrument = I::FallingSaw(), .line = "x - - -", .stepsPerBeat = 10, .hitPitch = 67},
                {.instrument = I::Rumble(), .line = "o", .stepsPerBeat = 4}}),
        // A quick bubble and a smaller one right behind it: pleasant even when it comes ten times a second.
        Effect(GameConstant::AUDIO_INGAME_COLLECT_ITEM,
               {{.instrument = I::Bubble(), .line = "x", .stepsPerBeat = 16, .hitPitch = 81},
                {.instrument = I::Bubble(),
                 .line = ". x",
                 .stepsPerBeat = 32,
                 .velocity = 0.6f,
                 .hitPitch = 88}}),
        Effect(GameConstant::AUDIO_INGAME_BIGGER,
               {{.instrument = I::RisingSquare(), .line = "x - - -", .stepsPerBeat = 10, .hitPitch = 72},
                {.instrument = I::Chime(), .line = ". . . . C6+E6+G6 - - - - -", .stepsPerBeat = 10},
                {.instrument = I::Pluck(),
                 .line = ". . . . C5+E5+G5+C6 - - -",
                 .stepsPerBeat = 10,
                 .velocity = 0.6f},
                {.instrument = I::Glitter(),
                 .line = ". . . . x - - -",
                 .stepsPerBeat = 10,
                 .velocity = 0.4f,
                 .hitPitch = 116}}),
        BossWarning(),
        // The boss bursts: a deep blast that rumbles away under a long falling sweep, with a last glitter.
        Effect(GameConstant::AUDIO_BOSS_KILL_2,
               {{.instrument = I::Boom(), .line = "x", .stepsPerBeat = 2, .hitPitch = 30},
                {.instrument = I::Rumble(), .line = "x", .stepsPerBeat = 1},
                {.instrument = I::Scrape(), .line = "x", .stepsPerBeat = 10},
                {.instrument = I::FallingSaw(), .line = "x - -", .stepsPerBeat = 2, .hitPitch = 72},
                {.instrument = I::Glitter(),
                 .line = ". . x - - -",
                 .stepsPerBeat = 4,
                 .velocity = 0.3f,
                 .hitPitch = 115}}),
        Effect(
            GameConstant::AUDIO_REVIVE_COUNTDOWN,
            {{.instrument = I::Tick(), .line = "x", .stepsPerBeat = 20, .hitPitch = 83},
             {.instrument = I::Click(), .line = "x", .stepsPerBeat = 20, .velocity = 0.4f, .hitPitch = 96}}),
        Effect(GameConstant::AUDIO_BOOSTER_COLLECT,
               {{.instrument = I::Bell(), .line = "C6 E6 G6 B6 D7 G7 - - -", .stepsPerBeat = 16},
                {.instrument = I::Chime(), .line = "G5+D6 - - -", .stepsPerBeat = 8, .velocity = 0.4f},
                {.instrument = I::Glitter(),
                 .line = "x - - - - - - -",
                 .stepsPerBeat = 16,
                 .velocity = 0.6f,
                 .hitPitch = 115}}),
        // Air rushing past, with a thinner rush an octave up just behind it.
        Effect(GameConstant::AUDIO_SPEED_BOOST,
               {{.instrument = I::Whoosh(), .line = "x - - - - -", .stepsPerBeat = 16, .hitPitch = 67},
                {.instrument = I::Whoosh(),
                 .line = "x - - - -",
                 .stepsPerBeat = 16,
                 .velocity = 0.5f,
                 .hitPitch = 79,
                 .startBeat = 0.04f}}),
    };
}

}  // namespace game
