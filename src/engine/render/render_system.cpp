/*
 * Builds a frame by walking the scene hierarchy depth first and letting components draw into one
 * list. Build clears the list, opens the passes, visits every root, then copies the counters out
 * of the context and sorts. Visit gathers an object's renderables, enters a canvas if it meets
 * one, draws the object and then its children. The gathered vector is a member reused by every
 * visit.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_scale.h"
#include "engine/render/render_context.h"
#include "engine/render/renderable.h"

namespace engine {

namespace {

Matrix2D Translation(Vector2 offset) { return Matrix2D::TRS(offset, 0, Vector2::one()); }
Matrix2D Scaling(Vector2 factors) { return Matrix2D::TRS({}, 0, factors); }

}  // namespace

const DrawList& RenderSystem::Build() {
    list.Clear();
    // At least one pixel each way keeps the divisions below from meeting a zero screen size.
    const int screenWidth = std::max(Platform::screenWidth(), 1);
    const int screenHeight = std::max(Platform::screenHeight(), 1);
    const float uiScale = CanvasScale::ScaleFactorFor(
        CanvasScale::REFERENCE_RESOLUTION, CanvasScale::MATCH_WIDTH_OR_HEIGHT, screenWidth, screenHeight);
    Vector2 uiSize = Vector2{static_cast<float>(screenWidth), static_cast<float>(screenHeight)} / uiScale;
    // Maps the UI onto a unit square: 1920 pixels at scale 2 are 960 units, so x = 960 lands on 1.
    list.BeginPass(DrawList::PassId::Ui, Scaling({1 / uiSize.x, 1 / uiSize.y}));
    RenderContext context(painter, scratch, screenWidth, screenHeight, uiScale);
    worldVisible = BeginWorld(context);
    SceneManager::Current().ForEachScene(
        [&](Scene& scene) { scene.ForEachRoot([&](GameObject& root) { Visit(context, root, false); }); });
    culled = context.culledCount();
    drawn = context.drawnCount();
    list.Sort();
    return list;
}

bool RenderSystem::BeginWorld(RenderContext& context) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    Vector2 size = camera->ViewSize();
    Vector2 eye = camera->transform().position().xy();
    // Read right to left: move the eye to the origin, undo the camera's turn, divide by the view
    // size, shift by half. The eye lands on 0.5, and a point half a view width to its right on 1.
    Matrix2D viewProjection = Translation({0.5f, 0.5f}) * Scaling({1 / size.x, 1 / size.y}) *
                              Matrix2D::TRS({}, -camera->transform().rotation(), Vector2::one()) *
                              Translation(-eye);
    list.BeginPass(DrawList::PassId::World, viewProjection);
    Rect r = camera->ViewRect();
    context.SetWorldView(Aabb{r.min(), r.max()}, static_cast<float>(context.screenHeight()) / size.y);
    return true;
}

void RenderSystem::Visit(RenderContext& context, GameObject& object, bool inCanvas) {
    if (!object.activeSelf()) return;
    // One cast per component sorts out what draws; everything else is passed over from here on.
    renderables.clear();
    // The recursion into the children refills this vector, so everything that needs this object's
    // entries has to run before the child loop.
    for (const auto& component : object.allComponents())
        if (auto* renderable = dynamic_cast<Renderable*>(component.get())) renderables.push_back(renderable);
    // Inside a canvas this is skipped, so a nested canvas never replaces the outer one's space and
    // order.
    if (!inCanvas) inCanvas = EnterCanvas(context);
    // A mask's clip holds for its object's subtree only.
    const int clipDepth = context.clipDepth();
    if (inCanvas || worldVisible) {
        const Renderable::Role drawing = inCanvas ? Renderable::Role::Ui : Renderable::Role::World;
        for (Renderable* renderable : renderables)
            if (renderable->role == drawing && renderable->isActiveAndEnabled()) renderable->Render(context);
    }
    // A canvas below another is drawn as part of it, so the entered canvas holds for the whole subtree.
    for (int i = 0; i < object.ChildObjectCount(); ++i) Visit(context, object.ChildObject(i), inCanvas);
    // Pops after the children, so they are still cut by this object's clips while its next sibling
    // is not.
    context.PopClipsTo(clipDepth);
}

bool RenderSystem::EnterCanvas(RenderContext& context) {
    // As the object's own component look-ups do, a canvas that is being destroyed is passed over.
    auto canvas = std::find_if(renderables.begin(), renderables.end(), [](const Renderable* r) {
        return r->role == Renderable::Role::Canvas && !Lifecycle::IsDestroyed(*r);
    });
    // Only the first canvas found counts; when it is disabled the subtree carries on as world
    // content.
    if (canvas == renderables.end() || !(*canvas)->isActiveAndEnabled()) return false;
    (*canvas)->Render(context);
    return true;
}

}  // namespace engine
