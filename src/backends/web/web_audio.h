#pragma once

#include <vector>

namespace engine {
class AudioMixer;
}

namespace backends::web {

// The page's sound: a Web Audio context whose script processor pulls float stereo from the engine's mixer
// on the page's one thread. Browsers start a page's audio suspended until the player touches it: Resume,
// called from inside the first touch, click or key, lets it play. Without Web Audio the game runs silent
// after one stderr line. Close (or destruction) stops it and returns the mixer to its headless clock.
class WebAudio {
public:
    static constexpr int CHANNELS = 2;
    // Frames a pull asks for: about 43 ms at 48 kHz, enough not to starve while a frame runs long.
    static constexpr int BUFFER_FRAMES = 2048;

    WebAudio() = default;
    ~WebAudio() { Close(); }
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Starts the context (suspended until Resume) and pulls from `mixer`, which must outlive it; false when
    // the browser has no Web Audio.
    bool Open(engine::AudioMixer& mixer);
    void Resume();
    void Close();
    bool isOpen() const { return attached != nullptr; }

    // The processor's pull: mixes `frames` frames into the buffer and returns it (interleaved).
    float* Mix(int frames);

private:
    engine::AudioMixer* attached = nullptr;
    std::vector<float> buffer;
};

}  // namespace backends::web
