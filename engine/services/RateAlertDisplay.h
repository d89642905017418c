#pragma once
// The window a RatePrompt asks through: a component on the game's rating popup, handed to the
// prompt with RatePrompt::SetAlertDisplay. Show() opens the window (by default it shows this
// object); the popup's buttons answer with Positive(), Neutral() and Negative(), which close it (by
// default they hide this object) and tell the prompt: rated, later, or no for good.

#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {

class RatePrompt;

class RateAlertDisplay : public Cloneable<RateAlertDisplay> {
public:
    virtual void Show(); // the prompt's conditions hold: ask the player

    void Positive(); // the player rates
    void Neutral();  // the player asks to be asked later
    void Negative(); // the player does not want to rate

    // The prompt it answers to: the one it was handed to, else the shared one; none when none.
    RatePrompt* Prompt() const;

protected:
    virtual void Hide(); // after an answer

private:
    friend class RatePrompt;
    Ref<RatePrompt> m_prompt;
};

} // namespace engine
