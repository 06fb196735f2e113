// A clip file as any bytes: the WAV loader gives a clip or null, never a crash.
#include <cstdint>
#include <span>

#include "engine/audio/wav_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::WavLoader::Parse(std::span<const std::uint8_t>(data, size), "fuzz");
    return 0;
}
