/*
 * Checks the small value types and static helpers that the game builds on: a property that reports
 * changes, a countdown, plane rotation, mesh area, colour conversion and pixel statistics. Each
 * test creates its own objects, drives them through their public calls and compares the results
 * with values worked out by hand. Only the mesh tests share a set-up, and googletest constructs
 * that fixture anew for each of them, so one may rewrite the mesh without affecting the other. The
 * log sink outlives a test, so the one that replaces it has to put it back.
 */
#include "game/app/ColorHelper.h"
#include "game/app/Counter.h"
#include "game/app/GeometryHelper.h"
#include "game/app/ListenableProperty.h"

#include "engine/core/Log.h"
#include "support/engine/ExpectedLogErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using Tandor::Helpers::ColorHelper;
using Tandor::Helpers::GeometryHelper;
using Tandor::Utils::Counter;
using Tandor::Utils::ListenableProperty;

TEST(ListenablePropertyTest, TellsListenersOnlyOfChanges) {
    std::vector<int> heard;
    ListenableProperty<int> property(3, [&](const int& value) { heard.push_back(value); });
    EXPECT_EQ(static_cast<int>(property), 3);

    // Setting the value already held is silent; only a different value reaches the listeners.
    property.SetValue(3);
    EXPECT_TRUE(heard.empty());
    property.SetValue(7);
    EXPECT_EQ(heard, std::vector<int>{7});
    EXPECT_EQ(property.Value(), 7);

    std::vector<int> second;
    const auto id = property.AddListener([&](const int& value) { second.push_back(value); });
    property.SetValue(8);
    property.RemoveListener(id);
    property.SetValue(9);
    EXPECT_EQ(heard, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(second, std::vector<int>{8});

    // This also drops the listener given to the constructor, which has no id here to remove it by,
    // so the change to 10 leaves three entries.
    property.RemoveAllListeners();
    property.SetValue(10);
    EXPECT_EQ(heard.size(), 3u);
}

TEST(ListenablePropertyTest, ListenerMayRemoveItselfWhileBeingTold) {
    ListenableProperty<std::string> property;
    int calls = 0;
    ListenableProperty<std::string>::ListenerId id = 0;
    // The lambda captures `id` by reference because AddListener returns it only after the lambda
    // exists; by the first SetValue it holds the real id. The removal happens while the property
    // is still calling this very listener.
    id = property.AddListener([&](const std::string&) {
        ++calls;
        property.RemoveListener(id);
    });
    property.SetValue("a");
    property.SetValue("b");
    EXPECT_EQ(calls, 1);
}

TEST(CounterTest, EndsAndRefillsWhenTheRestReachesZero) {
    Counter counter(1);
    EXPECT_FALSE(counter.IsStarted());
    EXPECT_FLOAT_EQ(counter.Completion(), 0);

    EXPECT_FLOAT_EQ(counter.Tick(0.4f), 0.6f);
    EXPECT_TRUE(counter.IsStarted());
    EXPECT_FALSE(counter.IsEnd());
    EXPECT_FLOAT_EQ(counter.Completion(), 0.4f);
    counter.Tick(0.4f);
    EXPECT_FALSE(counter.IsEnd());
    // 0.2 is left before this tick, so 0.4 overshoots. The counter refills to the full 1 and
    // returns that; the surplus 0.2 is not carried into the next round.
    EXPECT_FLOAT_EQ(counter.Tick(0.4f), 1);
    EXPECT_TRUE(counter.IsEnd());
    EXPECT_FLOAT_EQ(counter.Rest(), 1);
    EXPECT_FLOAT_EQ(counter.Completion(), 1);

    counter.Tick(0.25f); // the next tick starts a new round
    EXPECT_FALSE(counter.IsEnd());
    EXPECT_FLOAT_EQ(counter.Rest(), 0.75f);
}

TEST(CounterTest, StopResetAndOperators) {
    Counter counter = 2.0f;
    EXPECT_FLOAT_EQ(static_cast<float>(counter), 2);
    // The plain operators change the counter itself although their result is dropped: 2 falls to
    // 1.5 and then to 1.
    counter + 0.5f;
    counter - 0.5f; // also counts down
    EXPECT_FLOAT_EQ(counter.Rest(), 1);
    counter += 0.25f;
    EXPECT_FLOAT_EQ(counter.Rest(), 0.75f);

    // Stop ends the round early with the same state as running out: ended, still started, and
    // refilled to 2. Reset refills too but clears both flags.
    counter.Stop();
    EXPECT_TRUE(counter.IsEnd());
    EXPECT_TRUE(counter.IsStarted());
    EXPECT_FLOAT_EQ(counter.Rest(), 2);

    counter.Reset();
    EXPECT_FALSE(counter.IsEnd());
    EXPECT_FALSE(counter.IsStarted());
    EXPECT_FLOAT_EQ(counter.Rest(), 2);
}

TEST(GeometryHelperTest, RotatesCounterClockwiseInDegrees) {
    struct Case {
        glm::vec2 v;
        float theta;
        glm::vec2 expected;
    };
    // With cosine 0 and sine -1, turning (2, 3) by -90 degrees gives (3, -2). The sines and
    // cosines are inexact in float, hence the tolerance below.
    const Case cases[] = {
        {{1, 0}, 90, {0, 1}},
        {{1, 0}, 180, {-1, 0}},
        {{2, 3}, -90, {3, -2}},
        {{2, 3}, 360, {2, 3}},
        {{1, 1}, 45, {0, std::sqrt(2.0f)}},
    };
    for (const auto& [v, theta, expected] : cases) {
        const glm::vec2 rotated = GeometryHelper::Rotate(v, theta);
        EXPECT_NEAR(rotated.x, expected.x, 1e-5f) << theta;
        EXPECT_NEAR(rotated.y, expected.y, 1e-5f) << theta;
    }
}

class MeshSurfaceTest : public testing::Test {
protected:
    // Sub-mesh 0: a unit square of two triangles. Sub-mesh 1: a right triangle with legs 2 and 3.
    MeshSurfaceTest() {
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 2, 1}, {3, 0, 1}};
        mesh.SetSubMeshCount(2);
        mesh.SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        // Indices count through the one shared vertex list, so the second sub-mesh starts at 4.
        // Its area is 2 x 3 / 2 = 3.
        mesh.SetTriangles({4, 5, 6}, 1);
    }
    engine::Mesh mesh;
};

TEST_F(MeshSurfaceTest, SumsTheTrianglesOfOneOrEverySubMesh) {
    EXPECT_FLOAT_EQ(GeometryHelper::CalculateMeshSurface(mesh, false, 0), 4);
    EXPECT_FLOAT_EQ(GeometryHelper::CalculateMeshSurface(mesh, true, 0), 1);
    EXPECT_FLOAT_EQ(GeometryHelper::CalculateMeshSurface(mesh, true, 1), 3);
    EXPECT_EQ(mesh.GetAllTriangles().size(), 9u);
}

TEST_F(MeshSurfaceTest, SkipsAndLogsTrianglesOutsideTheVertices) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Only the first triangle is valid; the others name vertex 99 of seven and vertex -1. Both are
    // left out of the sum and share one log line.
    mesh.SetTriangles({4, 5, 6, 0, 1, 99, 0, -1, 2}, 1);
    testing_support::ExpectedLogErrors expected{"sub-mesh 5 out of range"};
    const float surface = GeometryHelper::CalculateMeshSurface(mesh, true, 1);
    const float missing = GeometryHelper::CalculateMeshSurface(mesh, true, 5);
    // The sink's lambda refers to the local `lines`, so it must be gone before this test returns.
    engine::Log::SetSink(nullptr);
    EXPECT_FLOAT_EQ(surface, 3);
    EXPECT_FLOAT_EQ(missing, 0);
    EXPECT_EQ(lines.size(), 2u); // one for the bad triangles, one for the missing sub-mesh
}

TEST(ColorTest, ConvertsBetweenFloatAnd8BitChannels) {
    // Channels scale by 255 and round: 0.5 gives 127.5 and so 128, while 0.2 gives 51.
    EXPECT_EQ(Color32(Color(0.5f, 0, 1, 0.2f)), Color32(128, 0, 255, 51));
    // Values outside 0 to 1 are clamped and NaN becomes 0; the alpha left out defaults to 1, hence
    // 255.
    EXPECT_EQ(Color32(Color(-0.1f, 1.7f, std::numeric_limits<float>::quiet_NaN())), Color32(0, 255, 0, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color().a, 1);
}

TEST(Texture2DTest, ReadsClampedAndIgnoresWritesOutside) {
    engine::Texture2D texture(2, 1);
    texture.SetPixel(1, 0, Color32(1, 2, 3, 4));
    texture.SetPixel(2, 0, Color32(9, 9, 9, 9));
    texture.SetPixel(0, -1, Color32(9, 9, 9, 9));
    // Reads clamp to the nearest pixel, here (1, 0). Had the write at (2, 0) been clamped as well,
    // this would read the nines.
    EXPECT_EQ(texture.GetPixel(5, -3), Color32(1, 2, 3, 4));
    EXPECT_EQ(texture.GetPixel(0, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(texture.Pixels().size(), 2u);
}

TEST(ColorHelperTest, Brightness) {
    EXPECT_FLOAT_EQ(ColorHelper::GetBrightness(Color(1, 1, 1)), 1);
    EXPECT_FLOAT_EQ(ColorHelper::GetBrightness(Color(0, 0, 0)), 0);
    // Pure green leaves just its own weight under the square root, about 0.831.
    EXPECT_FLOAT_EQ(ColorHelper::GetBrightness(Color(0, 1, 0)), std::sqrt(0.691f));
    EXPECT_FLOAT_EQ(ColorHelper::GetBrightness(Color32(0, 255, 0)), std::sqrt(0.691f));
    EXPECT_FLOAT_EQ(ColorHelper::GetBrightness(Color32(255, 255, 255)), 1);
}

TEST(ColorHelperTest, DominantColorIsTheMeanOpaque) {
    engine::Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color32(255, 0, 0, 10));
    texture.SetPixel(1, 0, Color32(0, 0, 255, 10));
    texture.SetPixel(0, 1, Color32(255, 255, 0, 10));
    texture.SetPixel(1, 1, Color32(0, 255, 255, 10));
    // Each channel is at 255 in two of the four pixels, so each mean is 0.5. The alpha of 10 plays
    // no part.
    const Color dominant = ColorHelper::GetDominantColor(texture);
    EXPECT_FLOAT_EQ(dominant.r, 0.5f);
    EXPECT_FLOAT_EQ(dominant.g, 0.5f);
    EXPECT_FLOAT_EQ(dominant.b, 0.5f);
    EXPECT_FLOAT_EQ(dominant.a, 1);
    // A texture without pixels yields opaque black, not a division by zero.
    EXPECT_EQ(ColorHelper::GetDominantColor(engine::Texture2D(0, 0)), Color(0, 0, 0));
}

TEST(ColorHelperTest, ComplementaryColorInvertsChannelsOpaque) {
    const Color complement = ColorHelper::GetComplementaryColor(Color(0.25f, 0.5f, 1, 0.3f));
    EXPECT_EQ(complement, Color(0.75f, 0.5f, 0, 1));
    EXPECT_EQ(ColorHelper::GetComplementaryColor(Color32(10, 20, 30, 40)), Color32(245, 235, 225, 255));
}

} // namespace
