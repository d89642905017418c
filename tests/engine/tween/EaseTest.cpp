// Shaped eases: the Back overshoot and the OutElastic amplitude and period change the curve between
// its fixed end points, defaults stand in for unset shapes, and a tween's SetEase passes its shape on.
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

// Evaluates eases at chosen points and compares them with shares worked out beforehand, where 0 is
// the start and 1 the end of the way. The shape parameters bend the curve between those ends, and
// shares outside 0 to 1 are intended. Later tests check which values count as unset, and that a
// tween carries its shape through to the value it writes.
constexpr float kTolerance = 1e-5f;

TEST(EaseShapeTest, ShapesBendTheCurveAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        // One slot with two meanings: overshoot for the Back eases, amplitude for OutElastic. The
        // period matters only to OutElastic, where 0 selects the default.
        float amplitudeOrOvershoot;
        float period;
        float share;
    };
    // OutBack at 0.5 with overshoot 3: 1 + 4 * (-0.125) + 3 * 0.25 = 1.25. OutElastic at 0.1 with
    // amplitude 2 and the default period 0.3: the angle is 120 - 30 = 90 degrees, so 1 + 2 * 0.5 *
    // 1 = 2.
    const Case cases[] = {
        {Ease::OutBack, 0.5f, 3, 0, 1.25f},
        {Ease::OutBack, 0.5f, 0, 0, 0.875f}, // no overshoot: cubic
        {Ease::InBack, 0.5f, 3, 0, -0.25f},
        {Ease::InBack, 0.5f, 0, 0, 0.125f},
        {Ease::InOutBack, 0.25f, 3, 0, -0.2234375f},
        {Ease::InOutBack, 0.25f, 0, 0, 0.0625f},
        {Ease::OutElastic, 0.1f, 1.3f, 0, 1.6096874f},
        {Ease::OutElastic, 0.2f, 1.3f, 0, 0.9451563f},
        {Ease::OutElastic, 0.5f, 1.3f, 0, 0.9931445f},
        {Ease::OutElastic, 0.2f, 1.3f, 0.5f, 1.324317f},
        {Ease::OutElastic, 0.1f, 2, 0, 2},
        {Ease::OutElastic, 0.25f, 2, 0, 0.6464466f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t << " shape "
                                        << c.amplitudeOrOvershoot << "/" << c.period);
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t, c.amplitudeOrOvershoot, c.period), c.share, kTolerance);
        EXPECT_EQ(engine::Evaluate(c.ease, 0, c.amplitudeOrOvershoot, c.period), 0.f);
        // The ends must be exact. The bare elastic formula with amplitude 2 would stop at 1 +
        // 2/1024.
        EXPECT_EQ(engine::Evaluate(c.ease, 1, c.amplitudeOrOvershoot, c.period), 1.f);
    }
}

TEST(EaseShapeTest, UnsetShapesAndElasticAmplitudesBelowOneFallBackToTheDefaults) {
    for (const float t : {0.05f, 0.1f, 0.3f, 0.5f, 0.8f}) {
        for (const Ease ease :
             {Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::OutElastic, Ease::OutQuad}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(ease) << " at " << t);
            // -1 and 0 mark an unset shape and must give exactly the same result as leaving the
            // arguments out.
            EXPECT_EQ(engine::Evaluate(ease, t, -1, 0), engine::Evaluate(ease, t));
        }
        EXPECT_NEAR(engine::Evaluate(Ease::OutBack, t, 1.70158f, 0), engine::Evaluate(Ease::OutBack, t),
                    kTolerance);
        // An amplitude below 1 has no real arcsine of its inverse, so 0.5 has to act as the
        // default.
        EXPECT_NEAR(engine::Evaluate(Ease::OutElastic, t, 0.5f, 0.3f), engine::Evaluate(Ease::OutElastic, t),
                    kTolerance);
        EXPECT_EQ(engine::Evaluate(Ease::Linear, t, 5, 2), t) << "unshaped eases ignore the shape";
    }
}

TEST(EaseShapeTest, ATweenUsesTheShapeItWasGivenAndPlainSetEaseResetsIt) {
    struct Case {
        bool reset;
        float share; // at a tenth of the way
    };
    for (const Case c : {Case{false, 1.6096874f}, Case{true, 1.25f}}) {
        testing_support::HeadlessWorld w;
        float value = 0;
        engine::Tween t = engine::Tweens::To<float>(
                              *w.world, [&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f, &value)
                              .SetEase(Ease::OutElastic, 1.3f);
        // The plain overload has to drop the 1.3 set above. With amplitude 1 the angle at 0.1 is
        // 120 - 90 = 30 degrees, giving 1 + 0.5 * 0.5 = 1.25.
        if (c.reset) t.SetEase(Ease::OutElastic);
        w.world->RunFrame(0.1f, 0.1);
        EXPECT_NEAR(value, c.share, 1e-4f) << c.reset;
    }
}

} // namespace
