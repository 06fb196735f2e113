/*
 * Turns the bytes of a WAV file into a clip, or into one stderr line and null. Load reads the file
 * and Parse takes bytes from memory; both go through Decode, which finds the format and data
 * chunks, validates the format, and only then converts samples. The helpers pass failures up as
 * text or empty optionals, and the two entry points do the printing. Chunks are views into the
 * input bytes, which must stay alive until decoding ends.
 */
#include "engine/audio/wav_loader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {

namespace {
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// Builds the value byte by byte, low byte first, so host byte order and alignment do not matter:
// 0x34 0x12 reads as 0x1234.
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct Format {
    std::uint16_t encoding = 0;  // FORMAT_PCM or FORMAT_FLOAT once resolved
    int channels = 0;
    int sampleRate = 0;
    // Bytes in one frame across its channels, for example 4 for 16-bit stereo.
    int blockAlign = 0;
    int bits = 0;
};

struct Chunks {
    std::span<const std::uint8_t> fmt;
    std::span<const std::uint8_t> data;
    // The flags tell a chunk that is present but empty from one that is absent.
    bool hasFmt = false;
    bool hasData = false;
};

// A decoded clip, or why there is none.
struct Decoded {
    AudioClipPtr clip;
    std::string error;
};

Decoded Fail(std::string why) { return {nullptr, std::move(why)}; }

// Walks the chunks after the RIFF header; the data chunk may run past the end (it is then cut there).
std::optional<Chunks> FindChunks(std::span<const std::uint8_t> bytes) {
    Chunks found;
    // Skips the RIFF tag, the overall size and the WAVE tag; the overall size is not consulted.
    size_t at = 12;
    // Requires a whole 8-byte chunk header, which also keeps the subtraction for the available
    // bytes from wrapping below zero.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + at;
        size_t size = ReadU32(header + 4);
        size_t body = at + 8;
        size_t available = std::min(size, bytes.size() - body);
        // The first chunk of each kind counts; later ones are stepped over like unknown chunks.
        if (std::memcmp(header, "fmt ", 4) == 0 && !found.hasFmt) {
            // Unlike sample data, a partial format chunk is of no use, so the whole walk fails.
            if (available < size) return std::nullopt;
            found.fmt = bytes.subspan(body, size);
            found.hasFmt = true;
        } else if (std::memcmp(header, "data", 4) == 0 && !found.hasData) {
            found.data = bytes.subspan(body, available);
            found.hasData = true;
        }
        // A chunk that was cut reaches the end of the input, so nothing can follow it.
        if (available < size) break;
        // A chunk of 5 bytes moves the position by 6 past its header.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    return found;
}

std::optional<Format> ReadFormat(std::span<const std::uint8_t> fmt, std::string& error) {
    if (fmt.size() < 16) {
        error = "its format chunk is too short";
        return std::nullopt;
    }
    Format f;
    f.encoding = ReadU16(fmt.data());
    f.channels = ReadU16(fmt.data() + 2);
    // Capped at 2 to the power of 30 so that the conversion to int cannot turn negative; a rate of
    // 0 is refused further down.
    f.sampleRate = static_cast<int>(std::min<std::uint32_t>(ReadU32(fmt.data() + 4), 1u << 30));
    f.blockAlign = ReadU16(fmt.data() + 12);
    f.bits = ReadU16(fmt.data() + 14);
    if (f.encoding == FORMAT_EXTENSIBLE) {
        // The sub-format code sits at offset 24 and takes two bytes, hence 26.
        if (fmt.size() < 26) {
            error = "its extensible format chunk is too short";
            return std::nullopt;
        }
        f.encoding = ReadU16(fmt.data() + 24);  // the first two bytes of the sub-format GUID
    }
    const bool pcm16 = f.encoding == FORMAT_PCM && f.bits == 16;
    const bool float32 = f.encoding == FORMAT_FLOAT && f.bits == 32;
    if (!pcm16 && !float32) {
        error = "it holds format " + std::to_string(f.encoding) + " at " + std::to_string(f.bits) +
                " bits (16-bit PCM or 32-bit float expected)";
        return std::nullopt;
    }
    if (f.channels != 1 && f.channels != 2) {
        error = "it has " + std::to_string(f.channels) + " channels (mono or stereo expected)";
        return std::nullopt;
    }
    // For 16-bit stereo the block must be 2 * 16 / 8 = 4 bytes. Passing this check also means
    // blockAlign is not zero, which the division in ReadSamples relies on.
    if (f.sampleRate <= 0 || f.blockAlign != f.channels * f.bits / 8) {
        error = "its sample rate or block size is invalid";
        return std::nullopt;
    }
    return f;
}

std::vector<float> ReadSamples(const Format& f, std::span<const std::uint8_t> data) {
    const size_t bytesPerSample = static_cast<size_t>(f.bits / 8);
    // The integer division drops an incomplete last frame: 10 bytes of 16-bit stereo hold 2 whole
    // frames, so 4 samples.
    const size_t count = data.size() / static_cast<size_t>(f.blockAlign) * static_cast<size_t>(f.channels);
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data.data() + i * bytesPerSample;
        if (f.encoding == FORMAT_PCM) {
            // The cast restores the sign before scaling: -32768 becomes -1 and 32767 lands just
            // below 1.
            samples[i] = static_cast<float>(static_cast<std::int16_t>(ReadU16(p))) / 32768.0f;
        } else {
            std::uint32_t raw = ReadU32(p);
            std::memcpy(&samples[i], &raw, sizeof raw);  // AudioClip::Create clamps and clears NaN
        }
    }
    return samples;
}

Decoded Decode(std::span<const std::uint8_t> bytes, std::string name) {
    // The length is tested first so that the comparisons never read past a short input.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail("it is not a RIFF/WAVE file");
    std::optional<Chunks> chunks = FindChunks(bytes);
    if (!chunks) return Fail("its format chunk is cut short");
    if (!chunks->hasFmt) return Fail("it has no format chunk");
    if (!chunks->hasData) return Fail("it has no data chunk");
    std::string error;
    std::optional<Format> format = ReadFormat(chunks->fmt, error);
    if (!format) return Fail(error);
    std::vector<float> samples = ReadSamples(*format, chunks->data);
    // Reached when the data chunk is empty or shorter than one frame.
    if (samples.empty()) return Fail("it holds no samples");
    return {AudioClip::Create(std::move(name), std::move(samples), format->channels, format->sampleRate), {}};
}

// The whole file, or nullopt when it is not a readable regular file.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // With an error code passed in, a missing file is reported through it and does not throw.
    if (error || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // Fails if fewer bytes arrive than the size asked for. An empty file passes here and is turned
    // down by Decode.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

void Report(const std::string& what, const std::string& why) {
    std::fprintf(stderr, "audio: cannot load '%s': %s\n", what.c_str(), why.c_str());
}
}  // namespace

AudioClipPtr WavLoader::Load(const std::filesystem::path& path) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes) {
        Report(path.string(), "the file cannot be read");
        return nullptr;
    }
    Decoded d = Decode(*bytes, path.stem().string());
    if (!d.clip) Report(path.string(), d.error);
    return d.clip;
}

AudioClipPtr WavLoader::Parse(std::span<const std::uint8_t> bytes, std::string name) {
    // Copied because the name is moved into Decode before a failure could be reported.
    std::string label = name;
    Decoded d = Decode(bytes, std::move(name));
    if (!d.clip) Report(label, d.error);
    return d.clip;
}

}  // namespace engine
