#include "engine/render/render_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Generous width of a character in line heights, for culling labels whose real width only the font knows.
constexpr float CULL_CHARACTER_WIDTH = 0.75f;

Matrix2D Translation(Vector2 offset) {
    return Matrix2D::TRS(offset, 0, Vector2::one());
}
Matrix2D Scaling(Vector2 factors) {
    return Matrix2D::TRS({}, 0, factors);
}

Aabb BoxOf(const Rect& r, const Matrix2D& m) {
    Aabb box;
    for (Vector2 corner : {r.min(), Vector2{r.x + r.width, r.y}, r.max(), Vector2{r.x, r.y + r.height}})
        box.Include(m.MultiplyPoint(corner));
    return box;
}

// A rectangle sure to hold the lines of a TextMesh in its local space.
Rect TextMeshBounds(const TextMesh& mesh) {
    std::size_t lines = 1, longest = 0, current = 0;
    for (char ch : mesh.text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    float size = std::fabs(mesh.fontSize);
    float width = static_cast<float>(longest) * size * CULL_CHARACTER_WIDTH;
    float height = static_cast<float>(lines) * size;
    float left = mesh.alignment == TextAlignment::Left    ? 0
                 : mesh.alignment == TextAlignment::Right ? -width
                                                          : -width / 2;
    return {left, -height / 2, width, height};
}

// The picture box of a region attachment in its bone's space: centred at `offset`, turned, scaled.
Matrix2D RegionBoxMatrix(const RegionAttachment& region) {
    return Matrix2D::TRS(region.offset, region.rotation, {region.scaleX, region.scaleY}) *
           Translation({-region.width / 2, -region.height / 2});
}

TextAlignment HorizontalOf(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::MiddleLeft:
        case Text::Alignment::LowerLeft:
            return TextAlignment::Left;
        case Text::Alignment::UpperRight:
        case Text::Alignment::MiddleRight:
        case Text::Alignment::LowerRight:
            return TextAlignment::Right;
        default:
            return TextAlignment::Center;
    }
}

TextRun::Vertical VerticalOf(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::UpperCenter:
        case Text::Alignment::UpperRight:
            return TextRun::Vertical::Top;
        case Text::Alignment::LowerLeft:
        case Text::Alignment::LowerCenter:
        case Text::Alignment::LowerRight:
            return TextRun::Vertical::Bottom;
        default:
            return TextRun::Vertical::Middle;
    }
}

// A convex piece of a filled image's shown part, in the image's local space.
struct FillPiece {
    std::array<Vector2, 8> points;
    std::size_t count = 0;
    void Add(Vector2 p) { points[count++] = p; }
    std::span<const Vector2> outline() const { return {points.data(), count}; }
};

// Degrees swept clockwise from straight up to the direction of `offset`, in [0, 360).
float SweepOf(Vector2 offset) {
    float s = 90 - Mathf::AngleOf(offset.x, offset.y);
    return std::fmod(s + 720, 360.0f);
}

// Where the ray from the rectangle's centre at sweep `s` leaves the rectangle.
Vector2 EdgeAt(const Rect& r, float s) {
    float angle = (90 - s) * Mathf::Deg2Rad;
    Vector2 dir{std::cos(angle), std::sin(angle)};
    Vector2 half = r.size() * 0.5f;
    constexpr float NEVER = std::numeric_limits<float>::infinity();
    float tx = std::fabs(dir.x) > 1e-6f ? std::fabs(half.x / dir.x) : NEVER;
    float ty = std::fabs(dir.y) > 1e-6f ? std::fabs(half.y / dir.y) : NEVER;
    return r.center() + dir * std::min(tx, ty);
}

// The wedge of a radial fill between sweeps `from` and `to` (at most half a turn, so it stays convex).
FillPiece RadialPiece(const Rect& r, float from, float to) {
    FillPiece piece;
    piece.Add(r.center());
    piece.Add(EdgeAt(r, from));
    Vector2 lo = r.min(), hi = r.max();
    for (Vector2 corner : {hi, Vector2{hi.x, lo.y}, lo, Vector2{lo.x, hi.y}}) {  // clockwise from the top
        float s = SweepOf(corner - r.center());
        if (s > from && s < to) piece.Add(corner);
    }
    piece.Add(EdgeAt(r, to));
    return piece;
}

// The shown part of a Filled image of `amount` in (0, 1): one piece, or two for a radial fill past half.
std::size_t FillPieces(const Rect& r, Image::FillMethod method, float amount, std::array<FillPiece, 2>& out) {
    if (method == Image::FillMethod::Horizontal) {
        Vector2 lo = r.min(), hi = {r.x + r.width * amount, r.y + r.height};
        out[0] = {};
        for (Vector2 p : {lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}}) out[0].Add(p);
        return 1;
    }
    float sweep = 360 * amount;
    out[0] = RadialPiece(r, 0, std::min(sweep, 180.0f));
    if (sweep <= 180) return 1;
    out[1] = RadialPiece(r, 180, sweep);
    return 2;
}

// The object's place and size without its turn or mirroring.
Matrix2D Upright(const Matrix2D& m) {
    float size = std::sqrt(std::fabs(m.determinant()));
    return Matrix2D::TRS(m.MultiplyPoint({0, 0}), 0, {size, size});
}

}  // namespace

const DrawList& RenderSystem::Build() {
    list.Clear();
    culled = drawn = 0;
    screenWidth = std::max(Platform::screenWidth(), 1);
    screenHeight = std::max(Platform::screenHeight(), 1);
    uiScale = Canvas::ScaleFactorFor(Canvas::REFERENCE_RESOLUTION, Canvas::MATCH_WIDTH_OR_HEIGHT, screenWidth,
                                     screenHeight);
    Vector2 uiSize = Vector2{static_cast<float>(screenWidth), static_cast<float>(screenHeight)} / uiScale;
    list.BeginPass(DrawList::PassId::Ui, Scaling({1 / uiSize.x, 1 / uiSize.y}));
    BeginWorld();
    SceneManager::Current().ForEachScene(
        [this](Scene& scene) { scene.ForEachRoot([this](GameObject& root) { Visit(root, nullptr); }); });
    list.Sort();
    return list;
}

void RenderSystem::BeginWorld() {
    Camera* camera = Camera::main();
    worldVisible = camera != nullptr;
    if (!camera) return;
    Vector2 size = camera->ViewSize();
    Vector2 eye = camera->transform().position().xy();
    Matrix2D viewProjection = Translation({0.5f, 0.5f}) * Scaling({1 / size.x, 1 / size.y}) *
                              Matrix2D::TRS({}, -camera->transform().rotation(), Vector2::one()) *
                              Translation(-eye);
    list.BeginPass(DrawList::PassId::World, viewProjection);
    Rect r = camera->ViewRect();
    view = Aabb{r.min(), r.max()};
    worldPixelsPerUnit = static_cast<float>(screenHeight) / size.y;
}

void RenderSystem::Visit(GameObject& object, Canvas* canvas) {
    if (!object.activeSelf()) return;
    if (!canvas) {
        Canvas* found = object.GetComponent<Canvas>();
        if (found && found->isActiveAndEnabled()) {
            canvas = found;
            EnterCanvas(*found);
        }
    }
    for (const auto& component : object.allComponents()) {
        if (!component->isActiveAndEnabled()) continue;
        if (canvas)
            EmitUi(*component);
        else
            EmitWorld(*component);
    }
    // A canvas below another is drawn as part of it, so the entered canvas holds for the whole subtree.
    for (int i = 0; i < object.ChildObjectCount(); ++i) Visit(object.ChildObject(i), canvas);
}

void RenderSystem::EnterCanvas(Canvas& canvas) {
    canvas.Refresh(screenWidth, screenHeight);
    float ratio = canvas.scaleFactor() / uiScale;
    canvasToPass = Scaling({ratio, ratio}) * canvas.WorldToCanvasMatrix();
    canvasOrder = canvas.sortingOrder;
}

void RenderSystem::Begin(DrawList::PassId pass, int layer, int order, const Matrix2D& toPass,
                         float pixelsPerUnit) {
    list.SetTarget(pass);
    list.SetSortKey(layer, order);
    painter.Reset(toPass);
    painter.SetPixelsPerUnit(pixelsPerUnit);
}

bool RenderSystem::InView(const Aabb& box) {
    if (box.Overlaps(view)) return true;
    ++culled;
    return false;
}

void RenderSystem::EmitWorld(Component& component) {
    if (!worldVisible) return;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component))
        EmitSprite(*sprite);
    else if (auto* mesh = dynamic_cast<TextMesh*>(&component))
        EmitTextMesh(*mesh);
    else if (auto* particles = dynamic_cast<ParticleSystem*>(&component))
        EmitParticles(*particles);
    else if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(&component))
        EmitSkeleton(*skeleton, skeleton->transform().localToWorldMatrix(), true);
}

void RenderSystem::EmitUi(Component& component) {
    if (auto* image = dynamic_cast<Image*>(&component))
        EmitImage(*image);
    else if (auto* text = dynamic_cast<Text*>(&component))
        EmitText(*text);
    else if (auto* graphic = dynamic_cast<SkeletonGraphic*>(&component))
        EmitSkeleton(*graphic, canvasToPass * graphic->transform().localToWorldMatrix(), false);
}

void RenderSystem::EmitSprite(SpriteRenderer& renderer) {
    if (!renderer.sprite || renderer.color.a <= 0) return;
    const Sprite& sprite = *renderer.sprite;
    if (!InView(BoxOf(renderer.bounds(), Matrix2D{}))) return;
    Begin(DrawList::PassId::World, SortingLayers::IndexOf(renderer.sortingLayerName), renderer.sortingOrder,
          renderer.transform().localToWorldMatrix(), worldPixelsPerUnit);
    // Mirroring happens about the pivot, which is the object's origin.
    painter.Scale({renderer.flipX ? -1.0f : 1.0f, renderer.flipY ? -1.0f : 1.0f});
    painter.Translate(-Vector2::Scale(sprite.pivot, sprite.size));
    SpriteArt::Paint(painter, sprite, renderer.color);
    ++drawn;
}

void RenderSystem::EmitTextMesh(TextMesh& mesh) {
    if (mesh.text.empty() || mesh.color.a <= 0) return;
    const Matrix2D toWorld =
        mesh.upright ? Upright(mesh.transform().localToWorldMatrix()) : mesh.transform().localToWorldMatrix();
    if (!InView(BoxOf(TextMeshBounds(mesh), toWorld))) return;
    Begin(DrawList::PassId::World, SortingLayers::IndexOf(mesh.sortingLayerName), mesh.sortingOrder, toWorld,
          worldPixelsPerUnit);
    painter.Text(mesh.text, {}, mesh.fontSize, mesh.color, mesh.alignment);
    ++drawn;
}

void RenderSystem::EmitParticles(ParticleSystem& system) {
    if (system.particles().empty()) return;
    const bool local = system.simulationSpace == ParticleSystem::SimulationSpace::Local;
    const Matrix2D& toWorld = system.transform().localToWorldMatrix();
    const float worldScale = local ? std::sqrt(std::fabs(toWorld.determinant())) : 1;
    Begin(DrawList::PassId::World, SortingLayers::IndexOf(system.sortingLayerName), system.sortingOrder,
          local ? toWorld : Matrix2D{}, worldPixelsPerUnit);
    const Sprite* sprite = system.sprite.get();
    for (const Particle& p : system.particles()) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        Vector2 centre = local ? toWorld.MultiplyPoint(p.position) : p.position;
        if (!InView(Aabb::Around(centre, p.size * worldScale / 2))) continue;
        ++drawn;
        if (!sprite) {
            painter.FillCircle(p.position, p.size / 2, p.color);
            continue;
        }
        float longest = std::max(sprite->size.x, sprite->size.y);
        if (longest <= 0) continue;
        painter.Save();
        painter.Translate(p.position);
        painter.Scale({p.size / longest, p.size / longest});
        painter.Translate(-sprite->size * 0.5f);
        SpriteArt::Paint(painter, *sprite, p.color);
        painter.Restore();
    }
}

void RenderSystem::EmitSkeleton(SkeletonComponent& component, const Matrix2D& toPass, bool world) {
    if (!component.valid()) return;
    Skeleton& skeleton = *component.skeleton();
    if (skeleton.color.a <= 0) return;
    if (world) {
        Aabb box;
        for (const Slot& slot : skeleton.slots())
            if (const Attachment* a = slot.attachment())
                if (const auto* region = a->As<RegionAttachment>())
                    box.Include(BoxOf({0, 0, region->width, region->height},
                                      toPass * slot.bone().worldMatrix() * RegionBoxMatrix(*region)));
        if (!InView(box)) return;
        ++drawn;
        Begin(DrawList::PassId::World, SortingLayers::IndexOf(SortingLayers::DEFAULT), 0, toPass,
              worldPixelsPerUnit);
    } else {
        Begin(DrawList::PassId::Ui, 0, canvasOrder, toPass, uiScale);
    }
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* attachment = slot.attachment();
        const auto* region = attachment ? attachment->As<RegionAttachment>() : nullptr;
        if (!region) continue;
        Color tint = skeleton.color * slot.color * region->color;
        if (tint.a <= 0) continue;
        painter.Save();
        painter.Concat(slot.bone().worldMatrix() * RegionBoxMatrix(*region));
        regionSprite.name = region->path;
        regionSprite.size = {region->width, region->height};
        SpriteArt::Paint(painter, regionSprite, tint);
        painter.Restore();
    }
}

void RenderSystem::PaintInBox(const Sprite& sprite, const Rect& box, Color tint) {
    if (sprite.size.x == 0 || sprite.size.y == 0) return;
    painter.Save();
    painter.Translate(box.min());
    painter.Scale({box.width / sprite.size.x, box.height / sprite.size.y});
    SpriteArt::Paint(painter, sprite, tint);
    painter.Restore();
}

void RenderSystem::EmitImage(Image& image) {
    RectTransform* rect = image.rectTransform();
    if (!rect || image.color.a <= 0) return;
    const Rect box = rect->rect();
    const float amount = image.type == Image::Type::Filled ? image.fillAmount() : 1;
    if (box.width == 0 || box.height == 0 || amount <= 0) return;
    Begin(DrawList::PassId::Ui, 0, canvasOrder, canvasToPass * rect->localToWorldMatrix(), uiScale);
    const Sprite* sprite = image.sprite.get();
    if (sprite && image.type == Image::Type::Sliced) {
        regionSprite.name = sprite->name;
        regionSprite.size = {box.width, box.height};
        PaintInBox(regionSprite, box, image.color);
        return;
    }
    if (amount >= 1) {
        if (sprite)
            PaintInBox(*sprite, box, image.color);
        else
            painter.FillRect(box, image.color);
        return;
    }
    std::array<FillPiece, 2> pieces;
    std::size_t count = FillPieces(box, image.fillMethod, amount, pieces);
    for (std::size_t i = 0; i < count; ++i) {
        if (!sprite) {
            painter.FillConvex(pieces[i].outline(), image.color);
            continue;
        }
        painter.SetConvexClip(pieces[i].outline());
        PaintInBox(*sprite, box, image.color);
        painter.ClearConvexClip();
    }
}

void RenderSystem::EmitText(Text& text) {
    RectTransform* rect = text.rectTransform();
    if (!rect || text.text.empty() || text.color.a <= 0) return;
    Begin(DrawList::PassId::Ui, 0, canvasOrder, canvasToPass * rect->localToWorldMatrix(), uiScale);
    painter.TextBox(text.text, rect->rect(), text.fontSize, text.color, HorizontalOf(text.alignment),
                    VerticalOf(text.alignment), text.bold ? TextRun::FONT_BOLD : TextRun::FONT_REGULAR);
}

}  // namespace engine
