#include "app/icon_writer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "backends/sdl/software_target.h"
#include "engine/render/draw_list.h"
#include "engine/render/svg_writer.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The icon is drawn at least this large before it is scaled down, and at least this many times its size.
constexpr int DRAWN_SIDE = 512;
constexpr int MIN_SUPERSAMPLE = 4;
// The SVG's own pixel size (it scales to any size).
constexpr int SVG_SIDE = 512;

// The average of the `factor` x `factor` block of premultiplied ARGB `pixels` (a square `side` wide) whose
// top left is (left, top), as straight RGBA (averaging premultiplied colour keeps see-through edges from
// darkening).
std::array<Uint8, 4> Averaged(const std::vector<Uint32>& pixels, int side, int left, int top, int factor) {
    unsigned a = 0, r = 0, g = 0, b = 0;
    for (int y = top; y < top + factor; ++y)
        for (int x = left; x < left + factor; ++x) {
            const Uint32 p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
                                    static_cast<std::size_t>(x)];
            a += p >> 24;
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
        }
    auto straight = [a](unsigned c) {
        return a ? static_cast<Uint8>(std::min<unsigned>(255, (c * 255 + a / 2) / a)) : Uint8{0};
    };
    const auto count = static_cast<unsigned>(factor * factor);
    return {straight(r), straight(g), straight(b), static_cast<Uint8>((a + count / 2) / count)};
}

// A square picture `side` wide scaled down `factor` times, as straight RGBA bytes row by row.
std::vector<Uint8> ScaledDown(const std::vector<Uint32>& pixels, int side, int factor) {
    const int out = side / factor;
    std::vector<Uint8> rgba;
    rgba.reserve(static_cast<std::size_t>(out) * static_cast<std::size_t>(out) * 4);
    for (int y = 0; y < out; ++y)
        for (int x = 0; x < out; ++x) {
            const std::array<Uint8, 4> p = Averaged(pixels, side, x * factor, y * factor, factor);
            rgba.insert(rgba.end(), p.begin(), p.end());
        }
    return rgba;
}

bool Fail(const fs::path& file, const char* why) {
    std::fprintf(stderr, "icon: cannot write %s (%s)\n", file.c_str(), why);
    return false;
}

bool MakeFolder(const fs::path& file) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return !ec || Fail(file, ec.message().c_str());
}

}  // namespace

bool IconWriter::WriteAll(const engine::DrawList& icon, const fs::path& dir, std::span<const int> sizes) {
    for (int size : sizes) {
        const std::string side = std::to_string(size);
        if (!WritePng(icon, size, dir / (side + "x" + side) / "apps" / (NAME + ".png"))) return false;
    }
    return WriteSvg(icon, dir / "scalable" / "apps" / (NAME + ".svg"));
}

bool IconWriter::WritePng(const engine::DrawList& icon, int size, const fs::path& file) {
    if (size < 1) return Fail(file, "no size");
    if (!MakeFolder(file)) return false;
    const int factor = std::max(MIN_SUPERSAMPLE, DRAWN_SIDE / size);
    const int side = size * factor;
    auto target = backends::sdl::SoftwareTarget::Create(side, side);
    if (!target) return Fail(file, "no picture to draw in");
    const std::vector<Uint32> pixels = target->Render(icon, SDL_Color{0, 0, 0, 0});
    if (pixels.size() != static_cast<std::size_t>(side) * static_cast<std::size_t>(side))
        return Fail(file, SDL_GetError());
    std::vector<Uint8> rgba = ScaledDown(pixels, side, factor);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved || Fail(file, SDL_GetError());
}

bool IconWriter::WriteSvg(const engine::DrawList& icon, const fs::path& file) {
    if (!MakeFolder(file)) return false;
    std::ofstream out(file, std::ios::binary);
    out << engine::SvgWriter::Write(icon, SVG_SIDE, SVG_SIDE);
    out.close();
    return out || Fail(file, "write failed");
}

}  // namespace game
