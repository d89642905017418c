#pragma once
// The game's one button widget. On top of the toolkit's button it squashes while pressed and
// bounces when released or clicked, plays the click sound, can repeat its click while held, can run
// an idle shine sweep and an idle bounce while usable, shows a disabled overlay while it cannot be
// used, and fades in and out. Screens listen to its own onClick and switch it with isInteractable().
// An ad button is usable only while a rewarded video is available.
//
// The toolkit's pressed-state look is not used: a press shows only as the squash.

#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tandor::UI {

class PushButton : public engine::Cloneable<PushButton, engine::Button> {
public:
    // Scene references and settings, set by the content.
    engine::Ref<engine::RectTransform> m_animationTransform; // scaled by the press, click and bounce
    engine::Ref<engine::CanvasGroup> m_fadeGroup;            // faded by Hide and Show
    engine::Ref<engine::Image> m_disableImage;               // optional overlay while not interactable
    engine::Ref<engine::Text> m_text;                        // behind text() and textColor()
    engine::Ref<engine::Image> m_icon;                       // behind icon() and iconColor()
    bool m_isShining = false;                                // idle shine sweep while interactable
    engine::Ref<engine::Image> m_shineImage;                 // optional: the moving streak
    float m_shineStartDelay = 0.5f;                          // seconds
    float m_shinePauseDuration = 2;                          // seconds between two sweeps
    float m_shineDuration = 2;                               // seconds of one sweep
    bool m_isBouncing = false;                               // idle bounce while interactable
    float m_bounceStartDelay = 0.5f;                         // seconds
    float m_bouncePauseDuration = 2;                         // seconds between two bounces
    float m_bounceDuration = 0.4f;                           // seconds of one bounce
    bool m_bounceOnClick = false;                            // press, release and click animations
    bool m_repeatOnHold = false;                             // a held press repeats the click
    float m_holdFrequency = 0;                               // seconds between repeated clicks
    float m_holdDelay = 0;                                   // seconds held before the first repeat
    bool m_adButton = false;                                 // follows rewarded-video availability

    engine::Event<> onClick;                  // the button's own click (hides the toolkit's)
    engine::Event<bool> onInteractableChange; // the effective interactable state changed to this

    PushButton() = default;
    PushButton(const PushButton& other); // a copy keeps the settings, not the listeners or the run

    bool isInteractable() const { return interactable; } // the toolkit's flag
    void isInteractable(bool value);                     // the game's request, then re-evaluated
    // The toolkit's flag becomes the game's request (and, for an ad button, the availability);
    // a change raises onInteractableChange, no change raises nothing.
    void UpdateInteractableState();

    void ResetOnClick() { onClick.Clear(); } // drops every listener of onClick
    void InvokeOnClick() { onClick(); }      // raises onClick without animation or sound

    std::string text() const;
    void text(const std::string& value);
    engine::Color textColor() const;
    void textColor(engine::Color value);
    engine::Sprite icon() const;
    void icon(const engine::Sprite& value); // shows the icon's object only with a picture
    engine::Color iconColor() const;
    void iconColor(engine::Color value);

    void Hide(float fadeTime);               // not interactable at once, faded out over fadeTime seconds
    void Show(float fadeTime);               // interactable at once, faded in over fadeTime seconds
    void Fade(float value, float time);      // the canvas group on the button's object, if any
    void SetDisableImageRaycast(bool value); // whether the disabled overlay catches the pointer

    void StartShining();  // the sweep starts after m_shineStartDelay
    void StopShining();   // the streak back at rest, no sweep pending
    void StartBouncing(); // the idle bounce starts after m_bounceStartDelay
    void StopBouncing();  // the animated part back at scale 1, no bounce pending

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override; // the hold repeat, then the toolkit's step
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnClick(); // the toolkit's click and each hold repeat
    void OnInteractableChange(bool interactableNow);
    void OnRewardedVideoAvailabilityChange(bool available);
    void ActivateShining();
    void ActivateBouncing();
    void EndShineSweep();
    void EndBounce();
    void KillPressAnimations();
    engine::Tween ScaleTo(float scale, float duration, engine::Ease ease) const;

    float m_holdTimer = 0;                          // seconds held
    float m_holdFrequencyTimer = 0;                 // seconds since the last repeated click
    bool m_isHolding = false;                       // a repeat-capable press is in progress
    bool m_isClicked = false;                       // a click happened during the current press
    engine::Ref<engine::CanvasGroup> m_canvasGroup; // on the button's object, found at creation
    engine::Sequence m_shineSequence;
    engine::Sequence m_shineStartDelaySequence;
    engine::Sequence m_bounceSequence;
    engine::Sequence m_bounceSequenceOnPointer;
    engine::Sequence m_bounceSequenceOnClick;
    engine::Sequence m_bounceStartDelaySequence;
    bool m_isInteractable = true; // the game's request
    bool m_isAdAvailable = false; // rewarded-video availability, for an ad button
};

} // namespace Tandor::UI
