/*
 * Pins down how a draw list turns emitted triangles and text into commands. Geometry goes into the
 * pass begun last, and neighbouring triangles share a command while sort key and clip stay the
 * same. Sort then reorders the commands, and Clear empties the list for the next frame while its
 * buffers keep their memory. The tests read the result straight from the pass.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// One triangle under the list's current state.
void Triangle(DrawList& list) {
    std::uint32_t a = list.AddVertex({0, 0}, Color::white());
    list.AddVertex({1, 0}, Color::white());
    list.AddVertex({0, 1}, Color::white());
    list.AddTriangle(a, a + 1, a + 2);
}

TEST(DrawListTest, TrianglesWithTheSameStateShareOneCommand) {
    DrawList list;
    list.BeginPass(DrawList::PassId::World, {});
    Triangle(list);
    Triangle(list);
    // A new sort key closes the running command, and the clip set below closes the next one. That
    // leaves three commands of 6, 3 and 3 indices for four triangles.
    list.SetSortKey(0, 1);
    Triangle(list);
    list.SetClip({0, 0, 5, 5});
    Triangle(list);
    const DrawPass& pass = list.pass(DrawList::PassId::World);
    ASSERT_EQ(pass.commands.size(), 3u);
    EXPECT_EQ(pass.commands[0].indexCount, 6u);
    EXPECT_EQ(pass.commands[1].indexCount, 3u);
    // The command holds an index to its clip, and the first rectangle set gets 0.
    EXPECT_EQ(pass.commands[2].clip, 0);
    EXPECT_EQ(list.triangleCount(), 4u);
}

TEST(DrawListTest, ATextRunSplitsTheMeshAroundIt) {
    DrawList list;
    list.BeginPass(DrawList::PassId::World, {});
    Triangle(list);
    list.AddText("hi", TextRun{});
    Triangle(list);
    const DrawPass& pass = list.pass(DrawList::PassId::World);
    ASSERT_EQ(pass.commands.size(), 3u);
    EXPECT_EQ(pass.commands[1].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(pass.TextOf(pass.texts[pass.commands[1].text]), "hi");
    // Text adds no indices, so the second triangle starts at 3, right after the first one's three.
    EXPECT_EQ(pass.commands[2].firstIndex, 3u);
}

TEST(DrawListTest, EmptyOrInvisibleTextIsDropped) {
    DrawList list;
    list.BeginPass(DrawList::PassId::Ui, {});
    // This run is dropped for its empty string alone: the same default run with letters in it is
    // kept in the test above.
    list.AddText("", TextRun{});
    TextRun invisible;
    invisible.color = Color::clear();
    list.AddText("boo", invisible);
    EXPECT_EQ(list.textRunCount(), 0u);
    EXPECT_TRUE(list.pass(DrawList::PassId::Ui).commands.empty());
}

TEST(DrawListTest, SortOrdersByLayerThenOrderThenEmission) {
    DrawList list;
    list.BeginPass(DrawList::PassId::World, {});
    struct Key {
        int layer, order;
    };
    // The key {0, 5} comes twice, at positions 1 and 4, to show that equal keys keep their
    // emission order.
    const std::vector<Key> emitted = {{1, 0}, {0, 5}, {0, -1}, {1, -3}, {0, 5}};
    for (Key k : emitted) {
        list.SetSortKey(k.layer, k.order);
        list.AddText("x", TextRun{});  // a text run is always its own command
    }
    list.Sort();
    std::vector<std::uint32_t> order;
    for (const DrawCommand& c : list.pass(DrawList::PassId::World).commands) order.push_back(c.sequence);
    // Layer 0 comes first with order -1 (2) and then 5 (1, 4); layer 1 follows with -3 (3) and 0
    // (0).
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 1, 4, 3, 0}));
}

TEST(DrawListTest, PassesAreSeparateAndClearSwitchesThemOff) {
    DrawList list;
    list.BeginPass(DrawList::PassId::World, Matrix2D::TRS({1, 2}, 0, {3, 3}));
    Triangle(list);
    list.BeginPass(DrawList::PassId::Ui, {});
    Triangle(list);
    Triangle(list);
    EXPECT_EQ(list.pass(DrawList::PassId::World).triangleCount(), 1u);
    EXPECT_EQ(list.pass(DrawList::PassId::Ui).triangleCount(), 2u);
    EXPECT_FLOAT_EQ(list.pass(DrawList::PassId::World).viewProjection.tx, 1);
    list.Clear();
    EXPECT_FALSE(list.pass(DrawList::PassId::World).enabled);
    EXPECT_FALSE(list.pass(DrawList::PassId::Ui).enabled);
    EXPECT_EQ(list.triangleCount(), 0u);
    // The UI pass was begun last, so this shows that Clear also resets which pass receives
    // geometry.
    EXPECT_EQ(list.targetPass(), DrawList::PassId::World);
}

TEST(DrawListTest, ASteadyFrameReusesEveryBuffer) {
    DrawList list;
    auto frame = [&] {
        list.Clear();
        list.BeginPass(DrawList::PassId::World, {});
        for (int i = 0; i < 200; ++i) {
            list.SetSortKey(i % 3, 0);
            Triangle(list);
            list.AddText("a label of some length", TextRun{});
        }
        list.SetClip({0, 0, 1, 1});
        list.Sort();
    };
    // The first frame grows the buffers to the size they need. The second emits the same amount,
    // so a changed address means that a buffer was allocated again.
    frame();
    // This reference is read again after the second frame, so it relies on Clear and BeginPass
    // keeping the pass object in place.
    const DrawPass& pass = list.pass(DrawList::PassId::World);
    const void* buffers[] = {pass.vertices.data(), pass.indices.data(),   pass.commands.data(),
                             pass.texts.data(),    pass.textBytes.data(), pass.clips.data()};
    frame();
    const void* again[] = {pass.vertices.data(), pass.indices.data(),   pass.commands.data(),
                           pass.texts.data(),    pass.textBytes.data(), pass.clips.data()};
    for (std::size_t i = 0; i < std::size(buffers); ++i)
        EXPECT_EQ(buffers[i], again[i]) << "buffer " << i << " moved";
}

}  // namespace
