#include "backends/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstdio>

#include "engine/audio/audio_mixer.h"

namespace backends::sdl {

namespace {
// About 21 ms at 48 kHz: short enough for snappy clicks, long enough not to starve.
constexpr Uint16 BUFFER_FRAMES = 1024;
}  // namespace

bool SdlAudio::Open(engine::AudioMixer& mixer) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound system (%s); the game runs silent\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = CHANNELS;
    want.samples = BUFFER_FRAMES;
    want.callback = &SdlAudio::Callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // SDL converts to whatever the card takes, except the rate and buffer, which the mixer follows.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
        std::fprintf(stderr, "audio: no output device (%s); the game runs silent\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    attached = &mixer;
    mixer.AttachDevice(have.freq);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudio::Close() {
    if (device == 0) return;
    SDL_PauseAudioDevice(device, 1);
    SDL_CloseAudioDevice(device);  // waits for a running callback to finish
    device = 0;
    attached->DetachDevice();
    attached = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* mixer, std::uint8_t* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * CHANNELS);
    static_cast<engine::AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames, CHANNELS);
}

}  // namespace backends::sdl
