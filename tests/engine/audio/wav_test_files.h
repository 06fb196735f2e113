#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test {

// Builds WAV files byte by byte, so a test can write exactly the header or damage it wants.
struct WavBytes {
    std::vector<std::uint8_t> bytes;

    WavBytes& Tag(const char* fourCc) {
        bytes.insert(bytes.end(), fourCc, fourCc + 4);
        return *this;
    }
    WavBytes& U16(std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    WavBytes& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    WavBytes& F32(float v) {
        std::uint32_t raw;
        std::memcpy(&raw, &v, sizeof raw);
        return U32(raw);
    }
    WavBytes& Raw(const std::vector<std::uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // "RIFF" <size> "WAVE"; readers do not rely on the size, so it is left 0.
    static WavBytes Riff() {
        WavBytes w;
        w.bytes.reserve(64);  // a first insert into an empty vector trips a false overflow warning of GCC 12
        w.Tag("RIFF").U32(0).Tag("WAVE");
        return w;
    }
    // A 16-byte format chunk; the block size is worked out unless given.
    WavBytes& Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                  int block = -1) {
        const auto align = static_cast<std::uint16_t>(block >= 0 ? block : channels * bits / 8);
        return Tag("fmt ").U32(16).U16(format).U16(channels).U32(rate).U32(rate * align).U16(align).U16(bits);
    }
    // A data chunk header announcing `size` bytes (the payload follows through U16/F32/Raw).
    WavBytes& Data(std::uint32_t size) { return Tag("data").U32(size); }
};

// A private folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("reefblade-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path Write(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const {
        std::filesystem::path file = path / fileName;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::filesystem::path path;
};

}  // namespace test
