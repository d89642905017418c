// The rate-the-app prompt: when it may show, how the player's answers come back, and what it keeps.
#include "engine/services/RatePrompt.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/services/RateAlertDisplay.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::RatePrompt;
using Answer = RatePrompt::Answer;

// Drives RatePrompt in a headless world whose clock starts at a fixed UTC second and moves only
// when a test moves it. A test sets the conditions, calls Initialize to mark the launch, and then
// asks ConditionsMet or Show. SetAlertDisplay ties a display to the prompt: Show goes out to the
// display, and the display's answer methods come back to the prompt, which records them. The
// persistence test runs two worlds in turn on one directory to see what was saved.
constexpr std::int64_t k2024Jan1 = 1704067200;
constexpr double kHour = 3600;

// The persistence test passes a directory so that its second world can read what the first one
// saved; the other tests keep the default.
engine::PlatformSettings At2024(std::filesystem::path dataDirectory = {}) {
    engine::PlatformSettings settings;
    settings.clockStartUtc = k2024Jan1;
    settings.dataDirectory = std::move(dataDirectory);
    return settings;
}

class CountingDisplay : public engine::RateAlertDisplay {
public:
    int shown = 0;
    void Show() override {
        ++shown;
        // The base call keeps the real behaviour, so counting does not replace showing.
        RateAlertDisplay::Show();
    }
};

// Moves the device clock of `w` to `hours` after the start of the test.
void At(testing_support::HeadlessWorld& w, double hours) {
    auto& clock = w.platform->Clock();
    // Advance takes a difference, so the target time is turned into one. It may be negative: going
    // from hour 5 back to hour 0 advances by -18000 seconds.
    clock.Advance(static_cast<double>(k2024Jan1) + hours * kHour - clock.NowUtcSeconds());
}

// A prompt with the game's settings and a display on a popup object.
class RatePromptTest : public testing::Test {
protected:
    RatePromptTest() {
        // The constructor body runs after the members below are initialised, so the prompt already
        // exists here. The display is not attached and Initialize is not called; each test does
        // what it needs.
        prompt.postponeCooldownHours = 8;
        prompt.delayAfterLaunchHours = 0.033333335f; // two minutes
    }

    // The world must stay the first member: the references below point to objects it creates, and
    // members are initialised in order of declaration.
    testing_support::HeadlessWorld w{At2024()};
    engine::Object& object = w.Create("ApplicationManager");
    RatePrompt& prompt = object.AddComponent<RatePrompt>();
    engine::Object& popup = w.Create("RatingPopup");
    CountingDisplay& display = popup.AddComponent<CountingDisplay>();
};

TEST(RatePromptConditionsTest, ShowsOnlyWhenEveryConditionHolds) {
    // The defaults describe a prompt that may show one hour after launch, and each row varies one
    // condition from there.
    struct Case {
        const char* name;
        bool initialize = true;
        Answer answer = Answer::None;
        // With now at 1, a postpone at -6 is 7 hours old and still blocks, while -7 is exactly 8
        // hours old and no longer does, so the cooldown limit is inclusive. A postpone at 5 lies
        // in the future, and the prompt shows rather than waiting for the clock to catch up.
        std::optional<double> postponedAt{}; // hours from the start; the launch is at 0
        int customEvents = 0;
        int minimumCustomEvents = 0;
        double now = 1; // hours from the start
        bool shows = false;
    };
    const Case cases[] = {
        {.name = "not initialised", .initialize = false, .shows = false},
        {.name = "launch delay running", .now = 1.0 / 60, .shows = false},
        {.name = "launch delay passed", .now = 3.0 / 60, .shows = true},
        {.name = "rated", .answer = Answer::Rated, .shows = false},
        {.name = "declined", .answer = Answer::Declined, .shows = false},
        {.name = "postponed 7 h ago", .postponedAt = -6, .shows = false},
        {.name = "postponed 9 h ago", .postponedAt = -8, .shows = true},
        {.name = "postponed exactly 8 h ago", .postponedAt = -7, .shows = true},
        {.name = "clock set back before the postpone", .postponedAt = 5, .shows = true},
        {.name = "too few custom events", .customEvents = 2, .minimumCustomEvents = 3, .shows = false},
        {.name = "enough custom events", .customEvents = 3, .minimumCustomEvents = 3, .shows = true},
    };
    for (const Case& c : cases) {
        testing_support::HeadlessWorld run(At2024());
        auto& p = run.Create("Root").AddComponent<RatePrompt>();
        auto& d = run.Create("Popup").AddComponent<CountingDisplay>();
        p.SetAlertDisplay(&d);
        p.postponeCooldownHours = 8;
        p.delayAfterLaunchHours = 0.033333335f;
        p.minimumCustomEvents = c.minimumCustomEvents;
        // The postpone is recorded at its own clock time, before the clock goes to 0 and
        // Initialize marks the launch. Doing it after Initialize would mix up the two times.
        if (c.postponedAt) {
            At(run, *c.postponedAt);
            p.Postpone();
        }
        At(run, 0);
        if (c.initialize) p.Initialize();
        if (c.answer == Answer::Rated) p.Rate();
        if (c.answer == Answer::Declined) p.Decline();
        for (int i = 0; i < c.customEvents; ++i)
            p.CountCustomEvent();
        At(run, c.now);
        // Asked before Show, and the display count of at most 1 afterwards proves that asking does
        // not itself show anything.
        EXPECT_EQ(p.ConditionsMet(), c.shows) << c.name;
        EXPECT_EQ(p.Show(), c.shows) << c.name;
        EXPECT_EQ(d.shown, c.shows ? 1 : 0) << c.name;
    }
}

TEST(RatePromptAnswersTest, TheDefaultDisplayShowsItsObjectAndEachAnswerHidesIt) {
    struct Case {
        const char* name;
        // A pointer to member lets each row choose which answer is given.
        void (engine::RateAlertDisplay::*press)();
        Answer answer;
        bool postponed;
    };
    const Case cases[] = {
        {"positive", &engine::RateAlertDisplay::Positive, Answer::Rated, false},
        {"neutral", &engine::RateAlertDisplay::Neutral, Answer::None, true},
        {"negative", &engine::RateAlertDisplay::Negative, Answer::Declined, false},
    };
    for (const Case& c : cases) {
        testing_support::HeadlessWorld run(At2024());
        auto& p = run.Create("Root").AddComponent<RatePrompt>();
        auto& window = run.Create("Popup");
        // Starts hidden, so that the active state after Show can only come from Show.
        window.SetActive(false);
        auto& d = window.AddComponent<engine::RateAlertDisplay>();
        p.SetAlertDisplay(&d);
        p.postponeCooldownHours = 8;
        // The launch delay keeps its default here, and Show is expected to succeed with the clock
        // still at the launch.
        p.Initialize();
        ASSERT_TRUE(p.Show()) << c.name;
        EXPECT_TRUE(window.ActiveSelf()) << c.name;
        (d.*c.press)();
        EXPECT_FALSE(window.ActiveSelf()) << c.name;
        EXPECT_EQ(p.SavedAnswer(), c.answer) << c.name;
        // Only the neutral answer stores a time, and it leaves the saved answer at None. The clock
        // has not moved, so the 8-hour cooldown blocks the next prompt, while the other two block
        // through the saved answer.
        EXPECT_EQ(p.PostponedAtUtc().has_value(), c.postponed) << c.name;
        EXPECT_FALSE(p.ConditionsMet()) << c.name << ": not asked again at once";
    }
}

TEST_F(RatePromptTest, RatingLogsTheStoreLinkInsteadOfOpeningABrowser) {
    prompt.storeUrl = "https://store.example/dentist";
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    prompt.SetAlertDisplay(&display);
    display.Positive();
    // The sink refers to the local vector, so it has to be removed before the vector goes out of
    // scope.
    engine::Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("https://store.example/dentist"), std::string::npos) << lines[0];
}

TEST_F(RatePromptTest, WithoutADisplayItCannotShowAndSaysSoOnce) {
    prompt.Initialize();
    // One hour is past the two-minute delay, which leaves the missing display as the only reason
    // to refuse.
    At(w, 1);
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    EXPECT_FALSE(prompt.Show());
    EXPECT_FALSE(prompt.Show());
    engine::Log::SetSink({});
    EXPECT_EQ(warnings.size(), 1u);

    prompt.SetAlertDisplay(&display);
    // The display component goes with its object, and the prompt must not keep a dangling pointer
    // to it.
    w.world->DestroyImmediate(popup);
    EXPECT_EQ(prompt.AlertDisplay(), nullptr) << "a destroyed display reads as none";
    EXPECT_FALSE(prompt.Show());
}

TEST_F(RatePromptTest, TheSharedPromptIsTheFirstOneAlive) {
    EXPECT_EQ(RatePrompt::Shared(), &prompt);
    auto& second = w.Create("Second").AddComponent<RatePrompt>();
    EXPECT_EQ(RatePrompt::Shared(), &prompt);

    // A display handed to no prompt answers to the shared one.
    auto& loose = w.Create("Loose").AddComponent<engine::RateAlertDisplay>();
    EXPECT_EQ(loose.Prompt(), &prompt);
    // Attaching works in both directions: from now on the display answers to this prompt instead
    // of the shared one.
    second.SetAlertDisplay(&loose);
    EXPECT_EQ(loose.Prompt(), &second);

    w.world->DestroyImmediate(object);
    // The role is not handed on: Shared reads null although the second prompt is still alive.
    EXPECT_EQ(RatePrompt::Shared(), nullptr);
}

TEST(RatePromptPersistenceTest, AnswersAndCountsOutliveTheRun) {
    testing_support::TempDirectory directory;
    {
        testing_support::HeadlessWorld first(At2024(directory.Path()));
        auto& p = first.Create("Root").AddComponent<RatePrompt>();
        p.CountCustomEvent();
        p.CountCustomEvent();
        p.Postpone();
        // Declining does not clear the earlier postpone; both are expected back in the second
        // world. The first world is destroyed at the end of this block, before the second one
        // opens the directory.
        p.Decline();
    }
    testing_support::HeadlessWorld second(At2024(directory.Path()));
    auto& p = second.Create("Root").AddComponent<RatePrompt>();
    EXPECT_EQ(p.SavedAnswer(), Answer::Declined);
    EXPECT_EQ(p.CustomEventCount(), 2);
    ASSERT_TRUE(p.PostponedAtUtc().has_value());
    EXPECT_EQ(p.PostponedAtUtc(), static_cast<double>(k2024Jan1)) << "the device clock when it was postponed";
}

} // namespace
