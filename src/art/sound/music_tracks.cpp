#include "art/sound/music_tracks.h"

#include "art/sound/instruments.h"
#include "model/game_constant.h"

namespace game {

namespace {
using I = Instruments;
using Part = Song::Part;

// Every loop is eight bars of four beats.
constexpr float LOOP_BEATS = 32;

SoundRecipe Loop(const std::string& name, float bpm, float peakDb, std::vector<Part> parts) {
    return {name, Song{.bpm = bpm, .loopBeats = LOOP_BEATS, .parts = std::move(parts)}, peakDb};
}

SoundRecipe Jingle(const std::string& name, float bpm, float echoFeedback, std::vector<Part> parts) {
    return {name,
            Song{.bpm = bpm, .echoBeats = 0.5f, .echoFeedback = echoFeedback, .parts = std::move(parts)},
            MusicTracks::JINGLE_PEAK_DB};
}

// The menu: an easy-going C major tune on a mallet over off-beat chord stabs, a soft bass, a light groove
// and the odd bubble. C G Am F C G F G.
SoundRecipe Menu() {
    return Loop(
        GameConstant::AUDIO_MUSIC_MENU, 120, MusicTracks::LOOP_PEAK_DB,
        {{.instrument = I::Marimba(),
          .line = "E5 . G5 A5 G5 . E5 . | D5 . G4 . B4 - D5 . | C5 . E5 A5 G5 . E5 . | F5 - E5 - C5 - . . |"
                  "E5 . G5 A5 G5 . C6 . | B5 . A5 G5 D5 - G5 . | A5 - G5 F5 E5 . C5 . | D5 - - - B4 . G4 ."},
         {.instrument = I::SoftBass(),
          .line = "C3 . . C3 G2 . C3 . | G2 . . G2 D3 . G2 . | A2 . . A2 E3 . A2 . | F2 . . F2 C3 . F2 . |"
                  "C3 . . C3 G2 . C3 . | G2 . . G2 D3 . G2 . | F2 . . F2 C3 . F2 . | G2 . . G2 B2 . D3 .",
          .velocity = 0.8f},
         {.instrument = I::Pluck(),
          .line = ". . C4+E4+G4 . . . C4+E4+G4 . | . . B3+D4+G4 . . . B3+D4+G4 . |"
                  ". . A3+C4+E4 . . . A3+C4+E4 . | . . A3+C4+F4 . . . A3+C4+F4 . |"
                  ". . C4+E4+G4 . . . C4+E4+G4 . | . . B3+D4+G4 . . . B3+D4+G4 . |"
                  ". . A3+C4+F4 . . . A3+C4+F4 . | . . B3+D4+G4 . . . B3+D4+G4 .",
          .velocity = 0.8f},
         {.instrument = I::Kick(),
          .line = "x . . . . . . . x . . . . . . .",
          .stepsPerBeat = 4,
          .hitPitch = 33},
         {.instrument = I::Snare(),
          .line = ". . . . x . . . . . . . x . . .",
          .stepsPerBeat = 4,
          .velocity = 0.5f,
          .hitPitch = 55},
         {.instrument = I::Shaker(),
          .line = ". . x . . . x . . . x . . . x o",
          .stepsPerBeat = 4,
          .velocity = 0.8f,
          .hitPitch = 114},
         {.instrument = I::Bubble(),
          .line = ". . . . . . . . . . C6 . . . . . | . . . . . . G6 . . . . . . . E7 .",
          .stepsPerBeat = 4,
          .velocity = 0.3f}});
}

// The arena: a driving A minor square-wave tune over an octave-bouncing bass, chord stabs and a
// four-on-the-floor beat. Am F C G Am F G E.
SoundRecipe Arena() {
    return Loop(
        GameConstant::AUDIO_MUSIC_INGAME, 140, MusicTracks::LOOP_PEAK_DB,
        {{.instrument = I::SquareLead(),
          .line =
              "A4 . C5 E5 A5 . G5 E5 | F5 - E5 C5 A4 - C5 . | G4 . C5 E5 G5 . E5 C5 | D5 - B4 G4 D5 - . . |"
              "A5 . G5 A5 C6 . B5 A5 | A5 - F5 . C5 . F5 A5 | G5 . D5 G5 B5 - A5 G5 | G#5 - - E5 B4 - G#4 ."},
         {.instrument = I::Bass(),
          .line = "A2 A3 A2 A3 A2 A3 A2 A3 | F2 F3 F2 F3 F2 F3 F2 F3 | C3 C4 C3 C4 C3 C4 C3 C4 |"
                  "G2 G3 G2 G3 G2 G3 G2 G3 | A2 A3 A2 A3 A2 A3 A2 A3 | F2 F3 F2 F3 F2 F3 F2 F3 |"
                  "G2 G3 G2 G3 G2 G3 G2 G3 | E2 E3 E2 E3 E2 E3 E2 E3",
          .velocity = 0.7f},
         {.instrument = I::Pluck(),
          .line =
              ". A3+C4+E4 . A3+C4+E4 . A3+C4+E4 . A3+C4+E4 | . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 |"
              ". G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 | . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 |"
              ". A3+C4+E4 . A3+C4+E4 . A3+C4+E4 . A3+C4+E4 | . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 |"
              ". G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 | . G#3+B3+E4 . G#3+B3+E4 . G#3+B3+E4 . G#3+B3+E4",
          .velocity = 0.75f},
         {.instrument = I::Kick(),
          .line = "x . . . x . . . x . . . x . . .",
          .stepsPerBeat = 4,
          .hitPitch = 33},
         {.instrument = I::Snare(),
          .line = ". . . . x . . . . . . . x . . o",
          .stepsPerBeat = 4,
          .velocity = 1,
          .hitPitch = 55},
         {.instrument = I::HiHat(),
          .line = "o . x . o . x . o . x . o . x o",
          .stepsPerBeat = 4,
          .hitPitch = 100}});
}

// The sea under the arena loop: a slow pad following its chords, the hush of moving water and rising
// bubbles. As long as the arena loop and in its key, so the two stay together bar for bar.
SoundRecipe Ambience() {
    return Loop(GameConstant::AUDIO_MUSIC_BACKGROUND, 140, MusicTracks::AMBIENCE_PEAK_DB,
                {{.instrument = I::Pad(),
                  .line = "A2+E3+C4 - G2+D3+B3 - A2+E3+C4 - G2+D3+B3 E2+B2+G#3",
                  .stepsPerBeat = 0.25f},
                 {.instrument = I::Ocean(), .line = "x x", .stepsPerBeat = 1.0f / 16, .hitPitch = 65},
                 {.instrument = I::Bubble(),
                  .line = ". . . . . . C6 . . . . . . . . . | . . . . . . . . . . . . E6 . . . |"
                          ". . . A5 . . . . . . . . . . . . | . . . . . . . . . . G6 . . . C7 .",
                  .stepsPerBeat = 4,
                  .velocity = 0.7f}});
}

// The bonus race: a quick, sunny D major tune with bell arpeggios above it. D A Bm G D A G A.
SoundRecipe Bonus() {
    return Loop(
        GameConstant::AUDIO_MUSIC_BONUS_MODE, 150, MusicTracks::LOOP_PEAK_DB,
        {{.instrument = I::SquareLead(),
          .line = "F#5 A5 D6 A5 F#5 . A5 . | E5 A5 C#6 A5 E5 . C#5 . |"
                  "D5 F#5 B5 F#5 D5 . F#5 . | G5 - B5 - D6 - B5 . |"
                  "A5 . F#5 A5 D6 . A5 F#5 | E5 . C#5 E5 A5 . E5 C#5 |"
                  "B4 D5 G5 B5 D6 - B5 G5 | A5 - C#6 - E6 - - ."},
         {.instrument = I::Bell(),
          .line = "A5 D6 F#6 D6 A5 D6 F#6 D6 | A5 C#6 E6 C#6 A5 C#6 E6 C#6 | B5 D6 F#6 D6 B5 D6 F#6 D6 |"
                  "B5 D6 G6 D6 B5 D6 G6 D6 | A5 D6 F#6 D6 A5 D6 F#6 D6 | A5 C#6 E6 C#6 A5 C#6 E6 C#6 |"
                  "B5 D6 G6 D6 B5 D6 G6 D6 | A5 C#6 E6 C#6 A5 C#6 E6 C#6",
          .velocity = 0.4f},
         {.instrument = I::Bass(),
          .line = "D2 D3 D2 D3 D2 D3 D2 D3 | A2 A3 A2 A3 A2 A3 A2 A3 | B2 B3 B2 B3 B2 B3 B2 B3 |"
                  "G2 G3 G2 G3 G2 G3 G2 G3 | D2 D3 D2 D3 D2 D3 D2 D3 | A2 A3 A2 A3 A2 A3 A2 A3 |"
                  "G2 G3 G2 G3 G2 G3 G2 G3 | A2 A3 A2 A3 A2 A3 A2 A3",
          .velocity = 0.7f},
         {.instrument = I::Kick(),
          .line = "x . . . x . . . x . . . x . . .",
          .stepsPerBeat = 4,
          .hitPitch = 33},
         {.instrument = I::Snare(),
          .line = ". . . . x . . . . . . . x . . .",
          .stepsPerBeat = 4,
          .velocity = 0.8f,
          .hitPitch = 55},
         {.instrument = I::HiHat(),
          .line = "o o x o o o x o o o x o o o x o",
          .stepsPerBeat = 4,
          .hitPitch = 100}});
}

// A win: a bright rising fanfare that lands on a full C major chord under a sparkle.
SoundRecipe Win() {
    return Jingle(
        GameConstant::AUDIO_MUSIC_WIN, 150, 0.35f,
        {{.instrument = I::SquareLead(), .line = "G4 C5 E5 G5 C6 - E6 - G6 - - - - - - -", .stepsPerBeat = 4},
         {.instrument = I::Pluck(), .line = ". . . . . . . . C4+E4+G4+C5 - - - - - - -", .stepsPerBeat = 4},
         {.instrument = I::SoftBass(), .line = "C3 . . . C3 . . . C2 - - - - - - -", .stepsPerBeat = 4},
         {.instrument = I::Bell(),
          .line = ". . . . . . . . C7 E7 G7 C8 - -",
          .stepsPerBeat = 4,
          .velocity = 0.3f},
         {.instrument = I::Kick(), .line = "x . . . x . . . x", .stepsPerBeat = 4, .hitPitch = 33},
         {.instrument = I::Snare(), .line = ". . . . . . o o x", .stepsPerBeat = 4, .hitPitch = 55}});
}

// A loss: a gentle, sinking "wah wah wah waah" over a bass that sinks with it.
SoundRecipe Lose() {
    return Jingle(
        GameConstant::AUDIO_MUSIC_LOSE, 90, 0.2f,
        {{.instrument = I::SquareLead(), .line = "G4 - F#4 - F4 - E4 - - - -", .stepsPerBeat = 4},
         {.instrument = I::Bass(), .line = "C3 - B2 - Bb2 - A2 - - - -", .stepsPerBeat = 4, .velocity = 0.6f},
         {.instrument = I::Thud(),
          .line = ". . . . . . x",
          .stepsPerBeat = 4,
          .velocity = 0.5f,
          .hitPitch = 40}});
}
}  // namespace

std::vector<SoundRecipe> MusicTracks::All() { return {Menu(), Arena(), Ambience(), Bonus(), Win(), Lose()}; }

}  // namespace game
