#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class AudioMixer;
}

namespace backends::sdl {

// The sound card, fed by the engine's mixer from SDL's audio thread (float stereo). Without a device the
// game runs silent after one stderr line. Close (or destruction) stops the device and returns the mixer
// to its headless clock; do it before the engine goes.
class SdlAudio {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;

    SdlAudio() = default;
    ~SdlAudio() { Close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device and starts pulling from `mixer` (which must outlive the device); false when
    // there is none.
    bool Open(engine::AudioMixer& mixer);
    void Close();
    bool isOpen() const { return device != 0; }

private:
    static void Callback(void* mixer, std::uint8_t* stream, int bytes);

    engine::AudioMixer* attached = nullptr;
    std::uint32_t device = 0;
};

}  // namespace backends::sdl
