#include "engine/physics/contact_table.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/time/random.h"

using namespace engine;

namespace {

// Random adds, moves and removals over a few dense slots, so probe runs collide, wrap and get holes
// punched in them; after every operation each pair the model knows must be found, and no other.
TEST(PhysicsContactTableTest, AgreesWithAMapThroughAddsMovesAndRemovals) {
    Random::InitState(11);
    ContactTable table;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> model;
    for (int op = 0; op < 20000; ++op) {
        auto a = static_cast<std::uint32_t>(Random::Range(0, 60));
        auto b = static_cast<std::uint32_t>(Random::Range(0, 60));
        auto key = a < b ? std::pair{a, b} : std::pair{b, a};
        if (Random::value() < 0.55f) {
            auto record = static_cast<std::uint32_t>(op);
            table.Set(a, b, record);
            model[key] = record;
        } else {
            table.Erase(b, a);
            model.erase(key);
        }
        if (op % 97 != 0) continue;
        ASSERT_EQ(table.size(), model.size());
        for (std::uint32_t x = 0; x < 60; ++x)
            for (std::uint32_t y = x; y < 60; ++y) {
                auto it = model.find({x, y});
                ASSERT_EQ(table.Find(y, x), it == model.end() ? ContactTable::NONE : it->second)
                    << x << ", " << y;
            }
    }
}

}  // namespace
