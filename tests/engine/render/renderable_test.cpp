/*
 * Checks which renderables the render system asks to draw, and in what order, for each role and
 * place in the hierarchy. The fixture builds one scene of probes that append their names to a
 * shared list; Asked clears that list, runs a Build and returns a copy. The two tests differ only
 * in whether the camera's object is active.
 */
#include "engine/render/renderable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A renderable of any role that only notes, by name, that the render system asked it to draw.
class Probe : public Renderable {
public:
    Probe(Role role, std::string name, std::vector<std::string>& asked)
        : Renderable(role), label(std::move(name)), asked(asked) {}

protected:
    // Adds no geometry; the call itself is what the tests observe.
    void Render(RenderContext&) override { asked.push_back(label); }

private:
    std::string label;
    // Refers to the fixture's list, so names from different objects end up in one sequence in the
    // order of the calls.
    std::vector<std::string>& asked;
};

using Role = Renderable::Role;

// One scene with a renderable in every place the walk treats differently.
class RenderableTest : public test::EngineTest {
protected:
    RenderableTest() {
        Platform::Reset();
        GameObject& eye = scene().CreateGameObject("Main Camera");
        eye.SetTag(Camera::MAIN_CAMERA_TAG);
        camera = &eye.AddComponent<Camera>();

        Add(Root("world"), Role::World, "world");
        Add(Root("uiOutsideCanvas"), Role::Ui, "uiOutsideCanvas");
        Add(Root("disabled"), Role::World, "disabled").SetEnabled(false);
        GameObject& inactive = Root("inactive");
        Add(inactive, Role::World, "inactive");
        inactive.SetActive(false);

        // The canvas comes after the other components of its object: it still opens the space first.
        GameObject& screen = Root("screen");
        Add(screen, Role::Ui, "uiBeforeCanvas");
        Add(screen, Role::World, "worldOnCanvas");
        Add(screen, Role::Canvas, "canvas");
        GameObject& panel = Child(screen, "panel");
        Add(panel, Role::Ui, "uiInCanvas");
        Add(panel, Role::World, "worldInCanvas");
        // A canvas inside another is not asked itself, yet the UI below it still draws as part of
        // the outer one.
        Add(panel, Role::Canvas, "nestedCanvas");
        Add(Child(panel, "label"), Role::Ui, "uiUnderNestedCanvas");

        GameObject& off = Root("switchedOffCanvas");
        // Switching off the component leaves the object active: UI below loses its canvas and is
        // skipped, while world renderables below count as outside any canvas and are asked.
        Add(off, Role::Canvas, "switchedOffCanvas").SetEnabled(false);
        GameObject& under = Child(off, "below");
        Add(under, Role::Ui, "uiUnderSwitchedOffCanvas");
        Add(under, Role::World, "worldUnderSwitchedOffCanvas");
    }

    GameObject& Root(const char* name) { return scene().CreateGameObject(name); }
    GameObject& Child(GameObject& parent, const char* name) {
        GameObject& child = scene().CreateGameObject(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    Probe& Add(GameObject& object, Role role, const char* name) {
        return object.AddComponent<Probe>(role, name, asked);
    }

    std::vector<std::string> Asked() {
        // Without this, names from an earlier Build would stay in the result.
        asked.clear();
        system.Build();
        return asked;
    }

    Camera* camera = nullptr;
    std::vector<std::string> asked;
    RenderSystem system;
};

// UI needs an enabled canvas above or beside it, and world renderables must have none. That leaves
// out "uiOutsideCanvas", "worldOnCanvas" and "worldInCanvas", along with the disabled and inactive
// probes.
TEST_F(RenderableTest, EachRenderableIsAskedOnlyWhereItsRoleDraws) {
    EXPECT_EQ(Asked(), (std::vector<std::string>{"world", "canvas", "uiBeforeCanvas", "uiInCanvas",
                                                 "uiUnderNestedCanvas", "worldUnderSwitchedOffCanvas"}));
}

TEST_F(RenderableTest, WithoutACameraOnlyCanvasesDraw) {
    // Only the two world entries drop out of the list, since canvases do not depend on the camera.
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Asked(),
              (std::vector<std::string>{"canvas", "uiBeforeCanvas", "uiInCanvas", "uiUnderNestedCanvas"}));
}

}  // namespace
