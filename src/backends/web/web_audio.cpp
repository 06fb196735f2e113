/*
 * Plays the engine mixer's sound through a script processor in the page. Open starts the page's
 * audio and attaches the mixer; from then on the browser drives the flow, with each processor
 * event calling reefblade_web_mix, which reaches the open WebAudio through openOutput and returns
 * its buffer for copying. Close undoes both sides.
 */
#include "backends/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_mixer.h"

namespace backends::web {

namespace {

// The one open sound output, for the processor's pull from the page.
WebAudio* openOutput = nullptr;

// clang-format off
// Opens the context and its processor; the sample rate, or 0 without Web Audio.
EM_JS(int, OpenPageAudio, (int frames, int channels), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
        const context = new Context();
        const processor = context.createScriptProcessor(frames, 0, channels);
        // The returned byte address is shifted by 2 to index HEAPF32 by floats; null stays 0 and
        // the event ends without writing.
        processor.onaudioprocess = (event) => {
            const out = event.outputBuffer;
            const pointer = Module._reefblade_web_mix(out.length) >> 2;
            if (!pointer) return;
            for (let c = 0; c < out.numberOfChannels; ++c) {
                const data = out.getChannelData(c);
                // The mixer interleaves channels while Web Audio wants one array each: frame 5 of
                // channel 1 in stereo reads float 11.
                for (let i = 0; i < out.length; ++i) data[i] = HEAPF32[pointer + i * channels + c];
            }
        };
        processor.connect(context.destination);
        Module.reefbladeAudio = {context, processor};
        return context.sampleRate;
    } catch (error) {
        // A rate of 0 makes Open report failure.
        return 0;
    }
});

EM_JS(void, ResumePageAudio, (), {
    if (Module.reefbladeAudio) Module.reefbladeAudio.context.resume();
});

EM_JS(void, ClosePageAudio, (), {
    const audio = Module.reefbladeAudio;
    if (!audio) return;
    audio.processor.disconnect();
    audio.processor.onaudioprocess = null;
    audio.context.close();
    Module.reefbladeAudio = null;
});
// clang-format on

}  // namespace

bool WebAudio::Open(engine::AudioMixer& mixer) {
    // Opening again first detaches the previous mixer.
    Close();
    const int rate = OpenPageAudio(BUFFER_FRAMES, CHANNELS);
    if (rate <= 0) {
        std::fprintf(stderr, "audio: the browser has no Web Audio; the game runs silent\n");
        return false;
    }
    buffer.assign(static_cast<std::size_t>(BUFFER_FRAMES) * CHANNELS, 0.0f);
    attached = &mixer;
    openOutput = this;
    mixer.AttachDevice(rate);
    return true;
}

void WebAudio::Resume() {
    if (attached) ResumePageAudio();
}

void WebAudio::Close() {
    if (!attached) return;
    ClosePageAudio();
    attached->DetachDevice();
    attached = nullptr;
    // Another output may have opened since; its registration must stay.
    if (openOutput == this) openOutput = nullptr;
}

float* WebAudio::Mix(int frames) {
    // The buffer holds BUFFER_FRAMES frames and no more. A mixer must be attached, which holds for
    // calls through openOutput, as Close clears both.
    frames = std::clamp(frames, 0, BUFFER_FRAMES);
    attached->Mix(buffer.data(), frames, CHANNELS);
    return buffer.data();
}

}  // namespace backends::web

// The page's processor calls this for each buffer it plays; null while no output is open.
extern "C" EMSCRIPTEN_KEEPALIVE float* reefblade_web_mix(int frames) {
    return backends::web::openOutput ? backends::web::openOutput->Mix(frames) : nullptr;
}
