#pragma once
// The rate-the-app prompt of a scene. The application sets its three settings and initialises it;
// the game asks it to Show() at good moments, and it shows only when every condition holds:
//   - it is initialised and the player has neither rated nor declined for good;
//   - the delay after launch has passed on the device clock (from Initialize);
//   - the cooldown since the player last postponed has passed (or the device clock went back
//     before that postpone);
//   - at least the minimum number of custom events have been counted.
// It shows through a RateAlertDisplay, whose buttons bring the player's answer back. The answer,
// the postpone time and the custom event count persist in the preference store.

#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace engine {

class PreferenceStore;
class RateAlertDisplay;

class RatePrompt : public Component {
public:
    enum class Answer { None = 0, Rated = 1, Declined = 2 };

    int minimumCustomEvents = 0;     // custom events needed before a prompt
    float postponeCooldownHours = 0; // wait after the player postpones
    float delayAfterLaunchHours = 0; // wait after launch before any prompt
    std::string storeUrl;            // the store page of the game; the desktop only logs it

    // The prompt of the run: the first one created while none was shared; none once it is gone.
    static RatePrompt* Shared();

    void Initialize(); // starts the delay after launch; before this the prompt never shows
    bool Initialized() const { return m_launchUtc.has_value(); }
    bool ConditionsMet() const;
    // Shows the prompt through its alert display when the conditions hold; true when it did.
    bool Show();

    void SetAlertDisplay(RateAlertDisplay* display); // none: the prompt cannot show
    RateAlertDisplay* AlertDisplay() const;

    void CountCustomEvent(); // one more event of those that earn a prompt
    int CustomEventCount() const;

    // The player's answers (the alert display's buttons call these).
    void Rate();     // rated: never asks again; opens the store page
    void Postpone(); // later: asks again once the cooldown has passed
    void Decline();  // no: never asks again

    Answer SavedAnswer() const;
    std::optional<double> PostponedAtUtc() const; // when the player last postponed; none: never

protected:
    void OnCreate() override;

private:
    PreferenceStore& Preferences() const;
    double NowUtc() const;
    void Keep(); // writes the preference store now: an answer must outlive a crash

    std::optional<double> m_launchUtc; // device clock at Initialize
    Ref<RateAlertDisplay> m_display;
    bool m_noDisplayLogged = false;

    static inline Ref<RatePrompt> s_shared;
};

} // namespace engine
