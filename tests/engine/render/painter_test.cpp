/*
 * Checks the triangles and text runs a painter writes into a draw list. The painter holds a
 * matrix, a tint and an optional convex clip, and applies them to a shape as it is drawn, so
 * changing them later leaves earlier shapes alone. A table of shapes gives the expected triangle
 * count and area for each, and runs again through mirroring matrices to check the winding. The
 * other tests cover saved state, curve detail, clipping, text, meshes and buffer reuse.
 */
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/draw_probe.h"

using namespace engine;
using test::DrawProbe;

namespace {

class PainterTest : public testing::Test {
protected:
    PainterTest() { list.BeginPass(DrawList::PassId::World, {}); }
    const DrawPass& pass() const { return list.pass(DrawList::PassId::World); }

    // The painter is built on this list, so the list has to be declared first.
    DrawList list;
    Painter painter{list};
};

struct ShapeCase {
    const char* name;
    std::function<void(Painter&)> draw;
    std::size_t triangles;
    float area;  // in local units, under the identity
};

constexpr float PI = 3.14159265f;
// A 6 by 4 shaft (24) and a head with base 8 and height 4 (16). Seven corners give 7 - 2 = 5
// triangles.
const std::vector<Vector2> ARROW = {{0, 0}, {6, 0}, {6, -2}, {10, 2}, {6, 6}, {6, 4}, {0, 4}};
// Two legs of 10, so a stroke 2 wide covers 2 * 20 = 40.
const std::vector<Vector2> PATH = {{0, 0}, {10, 0}, {10, 10}};

std::vector<ShapeCase> Shapes() {
    const Color c = Color::white();
    return {
        {"triangle",
         [=](Painter& p) {
             p.FillTriangle({0, 0}, {4, 0}, {0, 3}, c);
         },
         1, 6},
        {"rect",
         [=](Painter& p) {
             p.FillRect({1, 1, 4, 3}, c);
         },
         2, 12},
        {"gradientRect",
         [=](Painter& p) {
             p.FillGradientRect({0, 0, 2, 5}, c, c, Color::black(), c);
         },
         2, 10},
        {"hexagonFan",
         [=](Painter& p) {
             std::vector<Vector2> hex;
             for (int i = 0; i < 6; ++i) hex.push_back({std::cos(i * PI / 3), std::sin(i * PI / 3)});
             // A fan over six corners needs 6 - 2 = 4 triangles, with no extra vertex in the
             // centre.
             p.FillConvex(hex, c);
         },
         4, 3 * std::sqrt(3.0f) / 2},
        {"concaveArrow", [=](Painter& p) { p.FillPolygon(ARROW, c); }, 5, 24 + 16},
        {"circle32",
         [=](Painter& p) {
             // One wedge per segment, each of area r * r * sin(2 * PI / 32) / 2 with r * r = 4.
             p.FillCircle({5, 5}, 2, c, 32);
         },
         32, 0.5f * 32 * 4 * std::sin(2 * PI / 32)},
        {"ellipse16",
         [=](Painter& p) {
             // The radii 4 and 1 multiply to 4, which takes the place of r * r in the circle's
             // formula. The clear second colour must not cause triangles to be dropped.
             p.FillEllipse({0, 0}, {4, 1}, c, Color::clear(), 16);
         },
         16, 0.5f * 16 * 4 * std::sin(2 * PI / 16)},
        {"roundedRect",
         [=](Painter& p) {
             // Four segments per corner make 5 points, 20 in all, hence 18 triangles. The corners
             // cut (4 - PI) * 4, about 3.43, from the area of 60.
             p.FillRoundedRect({0, 0, 10, 6}, 2, c, 4);
         },
         4 * 5 - 2, 60 - (4 - PI) * 4},
        {"squareCornersWhenRadiusIsZero",
         [=](Painter& p) {
             // Radius 0 has to fall back to the four plain corners: 2 triangles, not 18 with most
             // of them flat.
             p.FillRoundedRect({0, 0, 10, 6}, 0, c, 4);
         },
         2, 60},
        {"line",
         [=](Painter& p) {
             p.StrokeLine({0, 0}, {10, 0}, 2, c);
         },
         2, 20},
        {"openPolyline", [=](Painter& p) { p.StrokePolyline(PATH, 2, c); }, 4, 2 * 20},
        {"closedRectOutline",
         [=](Painter& p) {
             // The stroke is centred on the edge: a 12 by 12 outside less an 8 by 8 hole, 144 - 64
             // = 80, with two triangles per side.
             p.StrokeRect({0, 0, 10, 10}, 2, c);
         },
         8, 144 - 64},
    };
}

// Adds the parameter to the plain fixture, so the TEST_F cases can go on using PainterTest without
// one.
class PainterShapeTest : public PainterTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(PainterShapeTest, EmitsTheExpectedTrianglesCoveringTheShape) {
    GetParam().draw(painter);
    EXPECT_EQ(pass().triangleCount(), GetParam().triangles);
    // Rounded corners are polygons, so the area is the circle's with a small chord loss.
    EXPECT_NEAR(DrawProbe::Area(pass()), GetParam().area, GetParam().area * 0.02f);
}

// Every shape, drawn through a mirroring, turning, scaling matrix, still reaches the list counter-clockwise.
TEST_P(PainterShapeTest, TrianglesAreCounterClockwiseEvenWhenMirrored) {
    // The last two scales each flip one axis, which reverses the winding unless the painter swaps
    // corners back.
    for (Vector2 scale : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{2, -3}}) {
        list.Clear();
        list.BeginPass(DrawList::PassId::World, {});
        // Reset replaces the matrix, so the scale of the previous round does not build up.
        painter.Reset(Matrix2D::TRS({3, -2}, 30, scale));
        GetParam().draw(painter);
        // The small negative limit leaves room for rounding on very thin triangles.
        for (std::size_t t = 0; t < pass().triangleCount(); ++t)
            EXPECT_GE(DrawProbe::SignedArea2(pass(), t), -1e-4f)
                << "scale " << scale.x << "," << scale.y << " triangle " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PainterShapeTest, testing::ValuesIn(Shapes()),
                         [](const auto& info) { return std::string(info.param.name); });

// Inside the bracket x = 1 becomes 10 + 2 * 1 = 12, and after Restore 10 + 1 = 11. The second
// Restore must not lose the translation, which was made before any Save.
TEST_F(PainterTest, SaveAndRestoreBracketTheTransformAndTint) {
    painter.Translate({10, 0});
    painter.Save();
    painter.Scale({2, 2});
    painter.MultiplyTint({1, 0, 0, 0.5f});
    painter.FillTriangle({1, 0}, {2, 0}, {1, 1}, Color::white());
    painter.Restore();
    painter.Restore();  // unmatched: ignored
    painter.FillTriangle({1, 0}, {2, 0}, {1, 1}, Color::white());
    const auto& v = pass().vertices;
    EXPECT_EQ(v[0].position, (Vector2{12, 0}));
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(v[3].position, (Vector2{11, 0}));
    EXPECT_EQ(v[3].color, Color::white());
}

TEST_F(PainterTest, AutomaticCurvesGetFinerAsTheyGrowOnScreen) {
    int small = painter.AutoSegments(1);
    painter.SetPixelsPerUnit(50);
    int large = painter.AutoSegments(1);
    // Scale and pixels per unit multiply: radius 1 now measures 50 * 8 = 400 pixels, and the count
    // still has to stay within 128.
    painter.Scale({8, 8});
    int larger = painter.AutoSegments(1);
    EXPECT_EQ(small, 8) << "a one-pixel dot needs no more than the minimum";
    EXPECT_GT(large, small);
    EXPECT_GT(larger, large);
    EXPECT_LE(larger, 128);
}

TEST_F(PainterTest, AConvexClipKeepsOnlyWhatIsInside) {
    const Vector2 leftHalf[] = {{0, 0}, {5, 0}, {5, 10}, {0, 10}};
    painter.Translate({100, 0});
    // The clip is given in the painter's local space, so the translation set before it moves its
    // right edge from 5 to 105.
    painter.SetConvexClip(leftHalf);
    painter.FillCircle({5, 5}, 4, {0, 1, 0, 1}, 24);
    painter.FillRect({20, 0, 5, 5}, Color::white());  // wholly outside
    painter.ClearConvexClip();
    // The clip edge runs through the circle's centre, leaving half of a 24-sided polygon of radius
    // 4.
    EXPECT_NEAR(DrawProbe::Area(pass()), 0.5f * (0.5f * 24 * 16 * std::sin(2 * PI / 24)), 1e-2);
    engine::Aabb box = DrawProbe::Bounds(pass());
    EXPECT_LE(box.max.x, 105 + 1e-4f);
    for (std::size_t t = 0; t < pass().triangleCount(); ++t)
        EXPECT_GE(DrawProbe::SignedArea2(pass(), t), -1e-4f);
    // The rectangle outside was white, so finding just green corners shows that none of it got
    // through.
    for (std::uint32_t i : pass().indices) EXPECT_EQ(pass().vertices[i].color, (Color{0, 1, 0, 1}));
}

TEST_F(PainterTest, TextCarriesTheMatrixTintAndLayout) {
    painter.Translate({5, 6});
    painter.MultiplyTint({1, 1, 1, 0.5f});
    painter.Text("Score", {1, 2}, 30, Color::white(), TextAlignment::Left, TextRun::FONT_BOLD);
    painter.TextBox("Box", {0, 0, 100, 40}, 20, Color::white(), TextAlignment::Right, TextRun::Vertical::Top);
    ASSERT_EQ(pass().texts.size(), 2u);
    const TextRun& label = pass().texts[0];
    EXPECT_EQ(pass().TextOf(label), "Score");
    // The position goes into the run's matrix, not into its box: (5, 6) + (1, 2) = (6, 8).
    EXPECT_EQ(label.transform.MultiplyPoint({0, 0}), (Vector2{6, 8}));
    EXPECT_EQ(label.box, Rect{});
    EXPECT_FLOAT_EQ(label.color.a, 0.5f);
    EXPECT_EQ(label.font, TextRun::FONT_BOLD);
    const TextRun& box = pass().texts[1];
    EXPECT_EQ(box.box, (Rect{0, 0, 100, 40}));
    EXPECT_EQ(box.vertical, TextRun::Vertical::Top);
    EXPECT_EQ(box.alignment, TextAlignment::Right);
}

TEST_F(PainterTest, MeshSkipsTrianglesNamingMissingCorners) {
    const Vector2 corners[] = {{0, 0}, {2, 0}, {0, 2}};
    const Color colors[] = {Color::white()};
    // There are three corners, so index 7 names none; the bad triangle is skipped while the good
    // one before it stays.
    const std::uint32_t indices[] = {0, 1, 2, 0, 1, 7};
    painter.FillMesh(corners, colors, indices);
    EXPECT_EQ(pass().triangleCount(), 1u);
}

TEST_F(PainterTest, ASteadyFrameAllocatesNoNewBuffers) {
    auto frame = [&] {
        list.Clear();
        list.BeginPass(DrawList::PassId::World, {});
        painter.Reset();
        for (int i = 0; i < 50; ++i) {
            // Save and Restore keep the translations from adding up over the 50 rounds.
            painter.Save();
            painter.Translate({static_cast<float>(i), 0});
            painter.FillPolygon(ARROW, Color::white());
            painter.FillRoundedRect({0, 0, 10, 4}, 1, Color::white());
            painter.StrokeEllipse({0, 0}, {3, 2}, 0.5f, Color::white());
            painter.Restore();
        }
    };
    frame();
    const void* vertices = pass().vertices.data();
    const void* indices = pass().indices.data();
    // An identical second frame should fit into the memory the first one left, so both addresses
    // must hold.
    frame();
    EXPECT_EQ(pass().vertices.data(), vertices);
    EXPECT_EQ(pass().indices.data(), indices);
}

}  // namespace
