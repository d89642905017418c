/*
 * An answer first hides the window, then goes to the prompt, which saves it. With no prompt to be
 * found, the window still closes and the answer is dropped.
 */
#include "engine/services/RateAlertDisplay.h"

#include "engine/core/Object.h"
#include "engine/services/RatePrompt.h"

namespace engine {

void RateAlertDisplay::Show() {
    GetObject().SetActive(true);
}

void RateAlertDisplay::Hide() {
    GetObject().SetActive(false);
}

RatePrompt* RateAlertDisplay::Prompt() const {
    // A prompt set by SetAlertDisplay wins over the shared one.
    if (RatePrompt* prompt = m_prompt.Get()) return prompt;
    return RatePrompt::Shared();
}

void RateAlertDisplay::Positive() {
    Hide();
    if (RatePrompt* prompt = Prompt()) prompt->Rate();
}

void RateAlertDisplay::Neutral() {
    Hide();
    if (RatePrompt* prompt = Prompt()) prompt->Postpone();
}

void RateAlertDisplay::Negative() {
    Hide();
    if (RatePrompt* prompt = Prompt()) prompt->Decline();
}

} // namespace engine
