#pragma once

#include "art/sound/instrument.h"

namespace game {

// The game's palette of synthesised instruments, shared by its effects and its music: soft chiptune
// leads and basses, mallets and bells that suit the water, drums made from noise, and the effect voices.
class Instruments {
public:
    // --- Drums.
    static Instrument Kick();
    static Instrument Snare();
    static Instrument HiHat();
    // A soft, band-passed shaker for calm grooves.
    static Instrument Shaker();

    // --- Pitched music voices.
    // A round square-wave bass, low-passed.
    static Instrument Bass();
    // A soft triangle bass for the gentler tracks.
    static Instrument SoftBass();
    // The square-wave chiptune lead, with a little vibrato and echo.
    static Instrument SquareLead();
    // A wooden mallet that rings out: the menu's melody.
    static Instrument Marimba();
    // A detuned saw pluck for chord stabs.
    static Instrument Pluck();
    // A glassy bell with slightly stretched partials, for sparkles and arpeggios.
    static Instrument Bell();
    // A warm, slowly swelling detuned-saw pad.
    static Instrument Pad();
    // Slowly moving band-passed noise: the sea's hush.
    static Instrument Ocean();
    // A short sine blip that rises in pitch: a bubble.
    static Instrument Bubble();

    // --- Effect voices.
    static Instrument Click();
    static Instrument Tick();
    static Instrument Chime();
    static Instrument Coin();
    // Inharmonic plate partials: steel on steel.
    static Instrument Metal();
    // The bright noise burst at the moment two blades meet.
    static Instrument Scrape();
    static Instrument Thud();
    // A saw that falls in pitch over its length.
    static Instrument FallingSaw();
    // A square that rises an octave over its length.
    static Instrument RisingSquare();
    static Instrument Boom();
    // Low-passed noise that rumbles away after a blast.
    static Instrument Rumble();
    // Band-passed noise that rises well over two octaves: air rushing past.
    static Instrument Whoosh();
    // Fast-wobbling high band-passed noise: a magic glitter.
    static Instrument Glitter();
    // A low detuned saw whose pitch slowly rises and falls (set `vibratoRate` to one cycle per note): the
    // warning siren.
    static Instrument Siren();
    // A low square throb.
    static Instrument Drone();
};

}  // namespace game
