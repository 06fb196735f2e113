#include "scenes/gallery_scene.h"

#include <gtest/gtest.h>

#include "art/art_library.h"
#include "support/engine_fixture.h"

namespace {

class GallerySceneTest : public test::EngineTest {
protected:
    static void SetUpTestSuite() { game::ArtLibrary::RegisterAll(); }
};

// What the command line may ask the gallery for: a skeleton, one of its animations, or a drawing prefix.
TEST_F(GallerySceneTest, NamesWhatItCannotShow) {
    const struct {
        const char* what;
        const char* problem;  // empty: shown
    } cases[] = {
        {"fish", ""},
        {"fish:Swim_fast", ""},
        {"mermaid", ""},
        {"sprites:", ""},
        {"sprites:head_", ""},
        {"fsh", "no skeleton 'fsh'"},
        {"", "no skeleton ''"},
        {"fish:SwimFast", "skeleton 'fish' has no animation 'SwimFast' (it has: "},
        {"sprites:zzz_nothing", "no drawing's name starts with 'zzz_nothing'"},
    };
    for (const auto& c : cases) {
        std::string problem = game::GalleryScene::Problem(c.what);
        if (*c.problem == 0)
            EXPECT_EQ(problem, "") << c.what;
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
    }
}

}  // namespace
