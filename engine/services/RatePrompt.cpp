/*
 * Decides whether the player may be asked to rate, and records the answer. Show checks the
 * conditions and opens the display; the display's buttons later call Rate, Postpone or Decline,
 * which write to the preference store and save it at once. ConditionsMet reads those values back
 * on every call, so an answer takes effect immediately and in later runs. Initialize must come
 * first.
 */
#include "engine/services/RatePrompt.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/RateAlertDisplay.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace engine {

namespace {

// Preference keys; the postpone time is text because whole UTC seconds outgrow the store's ints.
constexpr const char* kAnswerKey = "RatePrompt.answer";
constexpr const char* kPostponedAtKey = "RatePrompt.postponedAt";
constexpr const char* kCustomEventsKey = "RatePrompt.customEvents";

constexpr double kSecondsPerHour = 3600;

} // namespace

RatePrompt* RatePrompt::Shared() {
    return s_shared.Get();
}

void RatePrompt::OnCreate() {
    if (!s_shared) s_shared = this;
}

PreferenceStore& RatePrompt::Preferences() const {
    return GetWorld().GetPlatform().Preferences();
}

double RatePrompt::NowUtc() const {
    return GetWorld().GetPlatform().Clock().NowUtcSeconds();
}

void RatePrompt::Keep() {
    Preferences().Save();
}

void RatePrompt::Initialize() {
    // The launch time is not stored, so the delay starts anew in each run, and again if this is
    // called twice.
    m_launchUtc = NowUtc();
}

RatePrompt::Answer RatePrompt::SavedAnswer() const {
    const int answer = Preferences().GetInt(kAnswerKey, 0);
    // Numbers other than 1 and 2 read as no answer. These two must match the enum values that Rate
    // and Decline store.
    return answer == 1 ? Answer::Rated : answer == 2 ? Answer::Declined : Answer::None;
}

std::optional<double> RatePrompt::PostponedAtUtc() const {
    const std::string text = Preferences().GetString(kPostponedAtKey);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be one number in range: "1704067200" is accepted, while "17x" stops at
    // the x and counts as never postponed.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<double>(seconds);
}

int RatePrompt::CustomEventCount() const {
    return Preferences().GetInt(kCustomEventsKey, 0);
}

bool RatePrompt::ConditionsMet() const {
    if (!m_launchUtc || SavedAnswer() != Answer::None) return false;
    const double now = NowUtc();
    if (now - *m_launchUtc < static_cast<double>(delayAfterLaunchHours) * kSecondsPerHour) return false;
    if (const auto postponedAt = PostponedAtUtc()) {
        // A clock set back before the postpone would otherwise hold the prompt back for as long.
        const bool clockWentBack = now < *postponedAt;
        // With a cooldown of 24 hours (86400 s) and a postpone at 1000, the prompt is held back
        // until 87400; a clock reading 900 skips the wait.
        if (!clockWentBack &&
            now - *postponedAt < static_cast<double>(postponeCooldownHours) * kSecondsPerHour)
            return false;
    }
    return CustomEventCount() >= minimumCustomEvents;
}

bool RatePrompt::Show() {
    if (!ConditionsMet()) return false;
    RateAlertDisplay* display = m_display.Get();
    if (!display) {
        // The flag limits the warning to one per prompt, however often the game calls Show.
        if (!m_noDisplayLogged) Log::Warning("RatePrompt: no alert display to ask the player through");
        m_noDisplayLogged = true;
        return false;
    }
    display->Show();
    return true;
}

void RatePrompt::SetAlertDisplay(RateAlertDisplay* display) {
    // The replaced display loses its link to this prompt, so its buttons answer to the shared
    // prompt from then on. Passing the same display again leaves the link alone.
    if (RateAlertDisplay* previous = m_display.Get(); previous && previous != display)
        previous->m_prompt = nullptr;
    m_display = display;
    if (display) display->m_prompt = this;
}

RateAlertDisplay* RatePrompt::AlertDisplay() const {
    return m_display.Get();
}

void RatePrompt::CountCustomEvent() {
    Preferences().SetInt(kCustomEventsKey, CustomEventCount() + 1);
    Keep();
}

void RatePrompt::Rate() {
    Preferences().SetInt(kAnswerKey, static_cast<int>(Answer::Rated));
    Keep();
    // The desktop opens no browser: the link goes to the log, for a person to follow.
    Log::Info("RatePrompt: rated; store page " + (storeUrl.empty() ? std::string("(none set)") : storeUrl));
}

void RatePrompt::Postpone() {
    // The fraction is cut off because PostponedAtUtc accepts whole numbers only.
    Preferences().SetString(kPostponedAtKey, std::to_string(static_cast<std::int64_t>(NowUtc())));
    Keep();
}

void RatePrompt::Decline() {
    Preferences().SetInt(kAnswerKey, static_cast<int>(Answer::Declined));
    Keep();
}

} // namespace engine
