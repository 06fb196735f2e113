#include "engine/object/game_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/ref.h"
#include "engine/object/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// The kind searched for upward, and another kind.
class Mark : public Component {};
class Unrelated : public Component {};

class GameObjectTest : public test::EngineTest {};

// A chain top > middle > body with a Mark on top, and another root with a Mark of its own.
struct Chain {
    GameObject& top;
    GameObject& middle;
    GameObject& body;
    GameObject& elsewhere;
};

void Nothing(Chain&) {}

// The two remembered searches upward: from the body itself, and from its parent.
Mark* FromBody(const GameObject& o) { return o.CachedComponentInParent<Mark>(); }
Mark* FromParent(const GameObject& o) { return o.CachedComponentAbove<Mark>(); }
Mark* TheOtherSearch(const GameObject& o, Mark* (*ask)(const GameObject&)) {
    return ask == FromBody ? FromParent(o) : FromBody(o);
}

// Each remembered search answers as a fresh one after every change that moves the nearest Mark, and after
// other questions asked of the same object.
TEST_F(GameObjectTest, RememberedSearchesUpwardFollowEveryChangeAbove) {
    using Ask = Mark* (*)(const GameObject&);
    struct Case {
        const char* what;
        std::function<void(Chain&)> before;  // before the first search
        std::function<void(Chain&, Ask)> change;
        std::string fromBody, fromParent;  // the object whose Mark each search finds afterwards
    };
    const Case cases[] = {
        {"a Mark added nearer", Nothing, [](Chain& c, Ask) { c.middle.AddComponent<Mark>(); }, "middle",
         "middle"},
        {"a Mark added on the body", Nothing, [](Chain& c, Ask) { c.body.AddComponent<Mark>(); }, "body",
         "top"},
        {"the nearest Mark destroyed", [](Chain& c) { c.middle.AddComponent<Mark>(); },
         [](Chain& c, Ask) { Destroy(*c.middle.GetComponent<Mark>()); }, "top", "top"},
        {"the only Mark destroyed", Nothing, [](Chain& c, Ask) { Destroy(*c.top.GetComponent<Mark>()); },
         "none", "none"},
        {"the body moved elsewhere", Nothing,
         [](Chain& c, Ask) { c.body.transform().SetParent(&c.elsewhere.transform()); }, "elsewhere",
         "elsewhere"},
        {"the middle moved elsewhere", Nothing,
         [](Chain& c, Ask) { c.middle.transform().SetParent(&c.elsewhere.transform()); }, "elsewhere",
         "elsewhere"},
        {"the body taken to the root", Nothing, [](Chain& c, Ask) { c.body.transform().SetParent(nullptr); },
         "none", "none"},
        {"the body moved out, the top destroyed", Nothing,
         [](Chain& c, Ask) {
             c.body.transform().SetParent(&c.elsewhere.transform());
             Destroy(c.top);
         },
         "elsewhere", "elsewhere"},
        {"another kind asked meanwhile", Nothing,
         [](Chain& c, Ask) { c.body.CachedComponentInParent<Unrelated>(); }, "top", "top"},
        {"the other search asked meanwhile", [](Chain& c) { c.body.AddComponent<Mark>(); },
         [](Chain& c, Ask ask) {
             c.body.AddComponent<Unrelated>();
             TheOtherSearch(c.body, ask);
         },
         "body", "top"},
    };
    for (Ask ask : {FromBody, FromParent}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (ask == FromBody ? ", from the body" : ", from the parent"));
            Chain chain{scene().CreateGameObject("top"), scene().CreateGameObject("middle"),
                        scene().CreateGameObject("body"), scene().CreateGameObject("elsewhere")};
            const Ref<GameObject> made[] = {chain.top, chain.middle, chain.body, chain.elsewhere};
            chain.top.AddComponent<Mark>();
            chain.elsewhere.AddComponent<Mark>();
            chain.middle.transform().SetParent(&chain.top.transform());
            chain.body.transform().SetParent(&chain.middle.transform());
            c.before(chain);
            ask(chain.body);
            c.change(chain, ask);
            Frames(1);  // destruction happens at the end of the frame
            Mark* found = ask(chain.body);
            const GameObject* start = ask == FromBody ? &chain.body : chain.body.ParentObject();
            EXPECT_EQ(found, start ? start->GetComponentInParent<Mark>() : nullptr);
            EXPECT_EQ(found ? found->gameObject().name() : "none",
                      ask == FromBody ? c.fromBody : c.fromParent);
            for (const Ref<GameObject>& o : made)
                if (o) Destroy(*o);
            Frames(1);
        }
    }
}

}  // namespace
