/*
 * Feeds WavLoader byte streams built chunk by chunk with WavBytes. Load reads a file and Parse
 * takes bytes from memory with a name for messages; both return a clip or, for input they cannot
 * use, null and a line on stderr. The good cases cover 16-bit and 32-bit float samples, the
 * extensible header, padding and an unfilled data size, while a table of broken files varies one
 * flaw at a time.
 */
#include "engine/audio/wav_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/wav_test_files.h"
#include "support/sample_check.h"

using namespace engine;
using test::WavBytes;

namespace {

// Format codes of the WAV fmt chunk: integer samples and IEEE float samples.
constexpr std::uint16_t PCM = 1;
constexpr std::uint16_t FLOAT = 3;

class WavLoaderTest : public ::testing::Test {
protected:
    // Loads the bytes from a file, returning the clip and keeping what was printed on stderr.
    AudioClipPtr LoadFile(const std::vector<std::uint8_t>& bytes, const std::string& fileName = "clip.wav") {
        testing::internal::CaptureStderr();
        AudioClipPtr clip = WavLoader::Load(dir.Write(fileName, bytes));
        errors = testing::internal::GetCapturedStderr();
        return clip;
    }

    test::TempDir dir;
    // Replaced by each LoadFile call, so it has to be checked before the next load.
    std::string errors;
};

TEST_F(WavLoaderTest, ReadsSixteenBitStereoScaledToUnitRange) {
    // Eight data bytes are four samples, left and right in turn, so two frames. 0x8000 is -32768,
    // the lowest 16-bit value, and must come out as exactly -1.
    auto bytes =
        WavBytes::Riff().Fmt(PCM, 2, 22050, 16).Data(8).U16(32767).U16(0x8000).U16(16384).U16(0).bytes;
    AudioClipPtr clip = LoadFile(bytes, "boss_appear.wav");
    ASSERT_TRUE(clip) << errors;
    // The clip takes the file name without its extension.
    EXPECT_EQ(clip->name(), "boss_appear");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->frames(), 2);
    EXPECT_NEAR(clip->Sample(0, 0), 1.0f, 1e-4f);
    EXPECT_EQ(clip->Sample(0, 1), -1.0f);
    EXPECT_NEAR(clip->Sample(1, 0), 0.5f, 1e-4f);
    EXPECT_EQ(clip->Sample(1, 1), 0.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WavLoaderTest, ReadsFloatMonoAndClampsOutOfRangeSamples) {
    // Float files can hold values beyond full scale; -3 and 1.5 are clamped, not scaled down with
    // the rest.
    auto bytes = WavBytes::Riff().Fmt(FLOAT, 1, 44100, 32).Data(12).F32(0.25f).F32(-3.0f).F32(1.5f).bytes;
    AudioClipPtr clip = LoadFile(bytes);
    ASSERT_TRUE(clip) << errors;
    test::ExpectSamples(clip->samples(), {0.25f, -1.0f, 1.0f});
}

TEST_F(WavLoaderTest, ReadsTheExtensibleHeaderForm) {
    WavBytes w = WavBytes::Riff();
    // 40 bytes: the usual 16 and an extension of 24. The code 0xFFFE says that the real format
    // stands further on, in the first two bytes of the sub-format GUID.
    w.Tag("fmt ").U32(40).U16(0xFFFE).U16(1).U32(44100).U32(44100 * 2).U16(2).U16(16);
    w.U16(22).U16(16).U32(4).U16(PCM).Raw(std::vector<std::uint8_t>(14, 0));  // sub-format GUID
    w.Data(2).U16(16384);
    AudioClipPtr clip = LoadFile(w.bytes);
    ASSERT_TRUE(clip) << errors;
    test::ExpectSamples(clip->samples(), {0.5f});
}

TEST_F(WavLoaderTest, SkipsOddSizedChunksAndReadsAStreamedDataChunkAsFarAsItGoes) {
    WavBytes w = WavBytes::Riff();
    // The pad byte is not counted in the size of 3. A reader that forgot it would look for the
    // next chunk one byte early and miss the format.
    w.Tag("LIST").U32(3).Raw({1, 2, 3, 0});  // odd size, one pad byte
    w.Fmt(PCM, 1, 44100, 16);
    // The claimed size runs far past the end of the file, so the five bytes present decide: two
    // whole 16-bit frames, and one byte left over.
    w.Data(0xFFFFFFFF).U16(16384).U16(16384).Raw({7});  // size never filled in; half a frame trails
    AudioClipPtr clip = LoadFile(w.bytes);
    ASSERT_TRUE(clip) << errors;
    EXPECT_EQ(clip->frames(), 2);
}

struct Malformed {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

// Two entries are less plain than their names: "wrong block size" states 3 bytes where two 16-bit
// channels need 4, and "no samples" has 2 data bytes, half a stereo frame.
std::vector<Malformed> MalformedFiles() {
    // Adds a good data chunk, so that the format chunk alone can be the reason for refusal. The
    // builder is taken by value and can be extended freely.
    auto frames = [](WavBytes w) { return w.Data(4).U16(1).U16(2).bytes; };
    return {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"header only", WavBytes::Riff().bytes},
        {"no format", WavBytes::Riff().Data(4).U16(1).U16(2).bytes},
        {"no data", WavBytes::Riff().Fmt(PCM, 1, 44100, 16).bytes},
        {"8-bit", frames(WavBytes::Riff().Fmt(PCM, 1, 44100, 8))},
        {"24-bit", frames(WavBytes::Riff().Fmt(PCM, 1, 44100, 24))},
        {"float64", frames(WavBytes::Riff().Fmt(FLOAT, 1, 44100, 64))},
        {"compressed", frames(WavBytes::Riff().Fmt(2, 1, 44100, 16))},
        {"three channels", frames(WavBytes::Riff().Fmt(PCM, 3, 44100, 16))},
        {"no channels", frames(WavBytes::Riff().Fmt(PCM, 0, 44100, 16))},
        {"zero rate", frames(WavBytes::Riff().Fmt(PCM, 1, 0, 16))},
        {"wrong block size", frames(WavBytes::Riff().Fmt(PCM, 2, 44100, 16, 3))},
        {"short format", WavBytes::Riff().Tag("fmt ").U32(8).U16(PCM).U16(1).U32(44100).Data(2).U16(1).bytes},
        {"format cut off", WavBytes::Riff().Tag("fmt ").U32(16).U16(PCM).U16(1).bytes},
        {"no samples", WavBytes::Riff().Fmt(PCM, 2, 44100, 16).Data(2).U16(1).bytes},
    };
}

TEST_F(WavLoaderTest, RejectsMalformedFilesWithOneLine) {
    for (const Malformed& m : MalformedFiles()) {
        EXPECT_FALSE(LoadFile(m.bytes)) << m.what;
        // Exactly one line per file: a failure must not be silent, nor be reported again by Load
        // after Parse has done so.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << m.what << ": " << errors;
        EXPECT_NE(errors.find("clip.wav"), std::string::npos) << m.what << ": the line names the file";
        testing::internal::CaptureStderr();
        // The same bytes without a file, so the message has to carry the name passed in.
        EXPECT_FALSE(WavLoader::Parse(m.bytes, "memory")) << m.what;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("memory"), std::string::npos) << m.what;
    }
}

TEST_F(WavLoaderTest, MissingFileIsReportedNotThrown) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WavLoader::Load(dir.path / "absent.wav"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("absent.wav"), std::string::npos);
    testing::internal::CaptureStderr();
    // The path exists but cannot be read as a file, which is a different failure from a missing
    // one.
    EXPECT_FALSE(WavLoader::Load(dir.path)) << "a folder is not a clip";
    testing::internal::GetCapturedStderr();
}

}  // namespace
