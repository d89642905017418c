// The two widgets that draw the chest-room key steps from the saved step count: the progress bar
// (current or previous step, the due chest, the lost variant) and the standalone row of keys.
#include "ScreensWorld.h"

#include "game/screens/ChestRoomProgressBar.h"
#include "game/screens/StandaloneKeysDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screens_test::ScreensOptions;
using screens_test::ScreensWorld;
using Tandor::Scene::MainScene::UI::ChestRoomProgressBar;
using Tandor::Scene::MainScene::UI::StandaloneKeysDisplay;
using Images = std::vector<engine::Ref<engine::Image>>;

ScreensOptions Steps(std::int32_t steps) {
    ScreensOptions options;
    options.chestSteps = steps;
    return options;
}

// Images under `parent`, each enabled, so a widget that forgets one leaves it visibly lit.
Images MakeImages(engine::Object& parent, const std::string& name, std::size_t count) {
    Images images;
    for (std::size_t i = 0; i < count; ++i)
        images.emplace_back(&parent.CreateChild(name + std::to_string(i)).AddComponent<engine::Image>());
    return images;
}

// Keeps the list order, so a comparison also catches the wrong image being lit, not just a wrong
// number. Every reference must be set, as each one is dereferenced.
std::vector<bool> EnabledFlags(const Images& images) {
    std::vector<bool> flags;
    for (const auto& image : images)
        flags.push_back(image->Enabled());
    return flags;
}

// The expected picture for a step count: 2 of 4 gives true, true, false, false. A `lit` above
// `count` lights everything instead of writing past the end.
std::vector<bool> FirstLit(std::size_t lit, std::size_t count) {
    std::vector<bool> flags(count, false);
    for (std::size_t i = 0; i < lit && i < count; ++i)
        flags[i] = true;
    return flags;
}

// A four-step bar built hidden, so its scene settings are in place before its first enabling.
class ProgressBarWorld : public ScreensWorld {
public:
    static constexpr std::size_t kSteps = 4;

    // The base class is built before `object`, so Create already has a world to work in. The saved
    // step count goes in through the options and is therefore in place before the bar draws.
    explicit ProgressBarWorld(std::int32_t steps, bool lost = false, bool autonomous = true)
        : ScreensWorld(Steps(steps)), object(Create("ChestRoomProgressBar")) {
        // Hidden before the component is added. Otherwise the bar could be enabled while its
        // lists, chests and flags are still unset.
        object.SetActive(false);
        bar = &object.AddComponent<ChestRoomProgressBar>();
        bar->m_activePatterns = MakeImages(object, "pattern", kSteps);
        bar->m_loosePatterns = MakeImages(object, "lostPattern", kSteps);
        bar->m_activeKeys = MakeImages(object, "key", kSteps);
        bar->m_activeChest = &object.CreateChild("chest");
        bar->m_looseChest = &object.CreateChild("lostChest");
        bar->m_loosePopUp = lost;
        bar->m_isAutonomousOnStart = autonomous;
        // This first enabling draws the bar, so a test can check the result straight after
        // construction.
        object.SetActive(true);
    }

    std::vector<bool> Patterns() const { return EnabledFlags(bar->m_activePatterns); }
    std::vector<bool> Keys() const { return EnabledFlags(bar->m_activeKeys); }
    std::vector<bool> LostPatterns() const { return EnabledFlags(bar->m_loosePatterns); }
    bool ChestShown() const { return bar->m_activeChest->ActiveSelf(); }
    bool LostChestShown() const { return bar->m_looseChest->ActiveSelf(); }

    engine::Object& object;
    ChestRoomProgressBar* bar = nullptr;
};

TEST(ChestRoomProgressBarTest, DrawsTheSavedOrPreviousStepAndTheChestFromTheMaximumOn) {
    // The step drawn is the saved count, less one when `before` is set, held between 0 and the
    // four images. The chest depends on something else: it shows once the saved count reaches
    // maxSteps. So {4, true, 4} draws three steps with the chest, and {9, true, 4} goes from 8
    // down to four.
    struct Case {
        std::int32_t saved;
        bool before;
        // Only decides when the chest is due. It does not change how many images the bar has,
        // which stays at four.
        std::int32_t maxSteps;
        std::size_t lit;
        bool chest;
    };
    const Case cases[] = {
        {0, true, 4, 0, false},   // no step before the first
        {0, false, 4, 0, false},  //
        {1, true, 4, 0, false},   //
        {2, false, 4, 2, false},  //
        {2, true, 4, 1, false},   // the latest step is left for the popup to add
        {3, false, 4, 3, false},  //
        {4, false, 4, 4, true},   //
        {4, true, 4, 3, true},    // the chest follows the saved count, not the one drawn
        {2, true, 2, 1, true},    // a smaller configured maximum
        {3, false, 5, 3, false},  //
        {9, false, 4, 4, true},   // above the bar: every step, no more
        {9, true, 4, 4, true},    //
        {-3, false, 4, 0, false}, // a negative count draws nothing
        {-3, true, 4, 0, false},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "saved " << c.saved << (c.before ? " before" : " after") << ", max " << c.maxSteps);
        ProgressBarWorld w(c.saved);
        // Changed after the bar has already drawn itself once, so UpdateDisplay must read the
        // maximum anew on each call and also undo whatever the first drawing left lit.
        w.root->m_gameConfig->shop.maxChestRoomSteps = c.maxSteps;
        w.bar->UpdateDisplay(c.before);
        EXPECT_EQ(w.Patterns(), FirstLit(c.lit, w.kSteps));
        EXPECT_EQ(w.Keys(), FirstLit(c.lit, w.kSteps));
        EXPECT_EQ(w.ChestShown(), c.chest);
        // These images start out enabled, so finding them all off shows that the widget switched
        // them off itself.
        EXPECT_EQ(w.LostPatterns(), std::vector<bool>(w.kSteps, false));
        EXPECT_FALSE(w.LostChestShown());
    }
}

// The flag m_isAutonomousOnStart picks what enabling draws: with 2 saved, an autonomous bar shows
// 2 and the other shows 1.
TEST(ChestRoomProgressBarTest, EnablingDrawsTheCurrentStepOrWhenNotAutonomousThePreviousOne) {
    for (const bool autonomous : {true, false}) {
        SCOPED_TRACE(autonomous ? "autonomous" : "not autonomous");
        ProgressBarWorld w(2, false, autonomous);
        EXPECT_EQ(w.Patterns(), FirstLit(autonomous ? 2 : 1, w.kSteps));

        w.object.SetActive(false);
        // The saved count changes while the bar is hidden, and only the enabling that follows can
        // bring the new value to the screen.
        w.Datas().chestRoomProgressionStep(3);
        w.object.SetActive(true);
        EXPECT_EQ(w.Keys(), FirstLit(autonomous ? 3 : 2, w.kSteps)) << "drawn again on each enabling";
    }
}

// The lost images are added to the normal drawing and do not replace it: with one saved step, the
// first normal pattern stays lit under the four lost ones. The normal chest stays hidden because
// one step is below the maximum.
TEST(ChestRoomProgressBarTest, TheLostVariantDrawsEveryLostPatternAndTheLostChestOverTheSteps) {
    ProgressBarWorld w(1, true);
    EXPECT_EQ(w.LostPatterns(), std::vector<bool>(w.kSteps, true));
    EXPECT_TRUE(w.LostChestShown());
    EXPECT_EQ(w.Patterns(), FirstLit(1, w.kSteps));
    EXPECT_FALSE(w.ChestShown());
}

// Lists of different lengths, empty entries and unset chests must neither crash the bar nor stop
// it from drawing what remains.
TEST(ChestRoomProgressBarTest, ShorterListsAndMissingReferencesAreSkipped) {
    ProgressBarWorld w(3, true);
    w.bar->m_activeKeys.resize(1);
    w.bar->m_loosePatterns = {w.bar->m_loosePatterns[0], nullptr};
    // Keeps a second reference to the image, so its state can still be read after the bar has lost
    // its own.
    const engine::Ref<engine::Image> unset = w.bar->m_activePatterns[1];
    // Lit explicitly, so the check below does not depend on what the constructor's drawing did to
    // it.
    unset->SetEnabled(true);
    w.bar->m_activePatterns[1] = nullptr;
    w.bar->m_activeChest = nullptr;
    w.bar->m_looseChest = nullptr;
    // The bar was built with three steps, so patterns 0 and 2 are lit at this point. Zero steps
    // means the bar has to turn both off, which shows that the drawing went on past the gap at
    // index 1.
    w.Datas().chestRoomProgressionStep(0);

    w.bar->UpdateDisplay(false);
    EXPECT_FALSE(w.bar->m_activePatterns[0]->Enabled());
    EXPECT_TRUE(unset->Enabled()) << "no longer referenced, so left alone";
    EXPECT_FALSE(w.bar->m_activePatterns[2]->Enabled()) << "the patterns after a gap are still drawn";
    EXPECT_FALSE(w.bar->m_activeKeys[0]->Enabled());
    // The lost patterns do not depend on the step count, so this one stays lit at zero steps.
    EXPECT_TRUE(w.bar->m_loosePatterns[0]->Enabled());
}

// Four keys, all lit until the widget draws them.
class KeysWorld : public ScreensWorld {
public:
    static constexpr std::size_t kKeys = 4;

    // Unlike the bar above, the widget is added to an active object and gets its keys afterwards,
    // so the tests run a frame before they read the keys.
    explicit KeysWorld(std::int32_t steps) : ScreensWorld(Steps(steps)), object(Create("Keys")) {
        display = &object.AddComponent<StandaloneKeysDisplay>();
        display->m_activeKeys = MakeImages(object, "key", kKeys);
    }
    std::vector<bool> Keys() const { return EnabledFlags(display->m_activeKeys); }

    engine::Object& object;
    StandaloneKeysDisplay* display = nullptr;
};

TEST(StandaloneKeysDisplayTest, LightsKeyIExactlyWhenIIsBelowTheSavedStep) {
    struct Case {
        std::int32_t saved;
        std::size_t lit;
    };
    // Values outside the row are held to its ends: 7 saved steps light all four keys, and -2
    // lights none.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{4, 4}, Case{7, 4}, Case{-2, 0}}) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved);
        KeysWorld w(c.saved);
        w.Step(); // its first frame
        EXPECT_EQ(w.Keys(), FirstLit(c.lit, w.kKeys));
    }
}

// Covers both ways of enabling again, first through the object and then through the component
// alone. No frame runs in between, so the drawing must happen during the enabling itself.
TEST(StandaloneKeysDisplayTest, EnablingAgainShowsAStepChangedMeanwhile) {
    KeysWorld w(1);
    w.Step();
    ASSERT_EQ(w.Keys(), FirstLit(1, w.kKeys));

    w.object.SetActive(false);
    w.Datas().chestRoomProgressionStep(3);
    w.object.SetActive(true);
    EXPECT_EQ(w.Keys(), FirstLit(3, w.kKeys));

    w.display->SetEnabled(false);
    w.Datas().chestRoomProgressionStep(0);
    w.display->SetEnabled(true);
    EXPECT_EQ(w.Keys(), FirstLit(0, w.kKeys));
}

TEST(StandaloneKeysDisplayTest, MissingKeysAreSkipped) {
    KeysWorld w(2);
    // The gap is at the front, so the rest would stay undrawn if the widget stopped at the first
    // missing key.
    w.display->m_activeKeys[0] = nullptr;
    w.Step();
    EXPECT_TRUE(w.display->m_activeKeys[1]->Enabled());
    // Began lit, so being off shows that the widget reached it. Key 1 stays on because 1 is below
    // the saved 2, which also shows that the gap does not shift the numbering.
    EXPECT_FALSE(w.display->m_activeKeys[2]->Enabled());
}

} // namespace
