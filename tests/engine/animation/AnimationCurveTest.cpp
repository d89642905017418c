// Curves hold their end values outside their keys and follow the Hermite spline of the keys'
// values and slopes between them.
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, EvaluatesEachKindAtAndBetweenItsKeysAndClampsOutside) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"no keys", AnimationCurve(), 0.5f, 0},
        {"one key, before it", AnimationCurve({{2, 7}}), 0, 7},
        {"one key, after it", AnimationCurve({{2, 7}}), 9, 7},
        {"constant inside", AnimationCurve::Constant(0, 1, 3), 0.4f, 3},
        {"constant past its end", AnimationCurve::Constant(0, 1, 3), 5, 3},
        {"linear at its start", AnimationCurve::Linear(0, 1, 2, 5), 0, 1},
        {"linear a quarter in", AnimationCurve::Linear(0, 1, 2, 5), 0.5f, 2},
        {"linear at its end", AnimationCurve::Linear(0, 1, 2, 5), 2, 5},
        {"linear before its start", AnimationCurve::Linear(0, 1, 2, 5), -1, 1},
        {"linear after its end", AnimationCurve::Linear(0, 1, 2, 5), 3, 5},
        {"linear of no length: one key", AnimationCurve::Linear(1, 4, 1, 9), 1, 4},
        {"ease in-out half way", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.5f, 5},
        {"ease in-out slow at the start", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.25f, 1.5625f},
        {"ease in-out slow at the end", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.75f, 8.4375f},
        {"ease in-out of no length: one key", AnimationCurve::EaseInOut(3, 2, 3, 8), 4, 2},
        // Half way, the slope of 4 leaving (0, 0) adds 4 / 8 to the flat ease's 0.5.
        {"a steep start", AnimationCurve({{0, 0, 0, 4}, {1, 1, 0, 0}}), 0.5f, 1},
        {"keys given out of order", AnimationCurve({{1, 10}, {0, 0}}), 0.5f, 5},
        {"keys sharing a time jump", AnimationCurve({{0, 0}, {1, 1}, {1, 5}, {2, 5}}), 1, 5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, SlopesShapeTheSplineOverAnySpan) {
    // Over a span of 4, an out slope of 1 at (0, 0) and an in slope of 1 at (4, 4) is a straight line.
    const AnimationCurve line({{0, 0, 0, 1}, {4, 4, 1, 0}});
    for (int i = 0; i <= 8; ++i) {
        const float t = 0.5f * static_cast<float>(i);
        EXPECT_NEAR(line.Evaluate(t), t, 1e-5f) << "at " << t;
    }
    // The slope leaving the first key is the one given: a small step in moves up by slope x step.
    const AnimationCurve steep({{0, 0, 0, 3}, {2, 0, 0, 0}});
    EXPECT_NEAR(steep.Evaluate(1e-3f) / 1e-3f, 3.f, 1e-2f);
}

} // namespace
