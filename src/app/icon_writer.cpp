#include "app/icon_writer.h"

#include <SDL_image.h>

#include <algorithm>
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

// Averages `factor` x `factor` blocks of premultiplied ARGB pixels of a square picture into straight RGBA
// bytes for a PNG (averaging premultiplied colour keeps see-through edges from darkening).
std::vector<Uint8> ScaledDown(const std::vector<Uint32>& pixels, int side, int factor) {
    const int out = side / factor;
    std::vector<Uint8> rgba(static_cast<std::size_t>(out) * static_cast<std::size_t>(out) * 4);
    for (int y = 0; y < out; ++y)
        for (int x = 0; x < out; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};  // a, r, g, b
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    Uint32 p = pixels[static_cast<std::size_t>((y * factor + dy) * side + x * factor + dx)];
                    for (int k = 0; k < 4; ++k) sum[k] += (p >> (24 - 8 * k)) & 0xFF;
                }
            Uint8* o = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out) +
                              static_cast<std::size_t>(x)) *
                             4];
            const unsigned alpha = sum[0];
            for (int k = 0; k < 3; ++k)
                o[k] =
                    alpha
                        ? static_cast<Uint8>(std::min<unsigned>(255, (sum[k + 1] * 255 + alpha / 2) / alpha))
                        : 0;
            const unsigned n = static_cast<unsigned>(factor * factor);
            o[3] = static_cast<Uint8>((alpha + n / 2) / n);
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
