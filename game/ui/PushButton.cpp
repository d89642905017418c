/*
 * Turns the toolkit button's pointer events and click into the game's own click, with scale
 * animations, hold repeats and idle effects. The toolkit's click and the hold timer in OnUpdate
 * both end in OnClick, which raises the public onClick. Usability has one path: a request or an ad
 * availability change goes through UpdateInteractableState, whose event makes OnInteractableChange
 * start or stop the idle effects. Press, click and idle bounce all scale the same transform, so
 * each is stopped before another takes over. Delayed callbacks hold a plain pointer to the button,
 * which is why OnDestroy kills the sequences.
 */
#include "game/ui/PushButton.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/app/ApplicationManager.h"
#include "game/ui/UISounds.h"

namespace Tandor::UI {

namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kOvershootScale = 1.1f;

engine::RectTransform* RectOf(const engine::Component& component) {
    return component.GetObject().GetComponent<engine::RectTransform>();
}

} // namespace

// Each setting is copied by hand, so a field added to the class takes its default in copies until
// it is listed here. Listeners, timers, sequences and ad availability start fresh. The references
// still point at the original's parts until RemapReferences runs.
PushButton::PushButton(const PushButton& other)
    : Cloneable(other), m_animationTransform(other.m_animationTransform), m_fadeGroup(other.m_fadeGroup),
      m_disableImage(other.m_disableImage), m_text(other.m_text), m_icon(other.m_icon),
      m_isShining(other.m_isShining), m_shineImage(other.m_shineImage),
      m_shineStartDelay(other.m_shineStartDelay), m_shinePauseDuration(other.m_shinePauseDuration),
      m_shineDuration(other.m_shineDuration), m_isBouncing(other.m_isBouncing),
      m_bounceStartDelay(other.m_bounceStartDelay), m_bouncePauseDuration(other.m_bouncePauseDuration),
      m_bounceDuration(other.m_bounceDuration), m_bounceOnClick(other.m_bounceOnClick),
      m_repeatOnHold(other.m_repeatOnHold), m_holdFrequency(other.m_holdFrequency),
      m_holdDelay(other.m_holdDelay), m_adButton(other.m_adButton), m_isInteractable(other.m_isInteractable) {
}

// Without its line here, a reference in a copy would go on driving the original's part.
// m_canvasGroup needs none, because OnCreate looks it up on the button's own object.
void PushButton::RemapReferences(const engine::CloneMap& map) {
    engine::Button::RemapReferences(map);
    m_animationTransform = map.Remap(m_animationTransform);
    m_fadeGroup = map.Remap(m_fadeGroup);
    m_disableImage = map.Remap(m_disableImage);
    m_text = map.Remap(m_text);
    m_icon = map.Remap(m_icon);
    m_shineImage = map.Remap(m_shineImage);
}

// ---- interactable state ---------------------------------------------------------------------------

void PushButton::isInteractable(bool value) {
    m_isInteractable = value;
    UpdateInteractableState();
}

void PushButton::UpdateInteractableState() {
    // An ordinary button follows the request alone. An ad button requested usable with no video
    // available gives false, and turns usable by itself once a video arrives, because the request
    // is remembered.
    const bool target = m_isInteractable && (!m_adButton || m_isAdAvailable);
    if (target == interactable) return;
    // Set before the event, so that listeners reading the state already see the new one.
    interactable = target;
    onInteractableChange(target);
}

// Runs both as a listener of the button's own event and directly from OnEnable, so it must cope
// with being called twice for the same state.
void PushButton::OnInteractableChange(bool interactableNow) {
    if (interactableNow) {
        if (m_isShining) StartShining();
        if (m_isBouncing) StartBouncing();
    } else {
        if (m_isShining) StopShining();
        if (m_isBouncing) StopBouncing();
        // A button disabled in the middle of a press must not go on repeating its click.
        m_isHolding = false;
    }
    if (engine::Image* overlay = m_disableImage.Get()) overlay->GetObject().SetActive(!interactableNow);
}

void PushButton::OnRewardedVideoAvailabilityChange(bool available) {
    m_isAdAvailable = available;
    UpdateInteractableState();
}

// ---- lifecycle ------------------------------------------------------------------------------------

void PushButton::OnCreate() {
    engine::Button::OnCreate();
    // The qualified name matters: the class's own onClick hides the toolkit's. The toolkit's click
    // leads to OnClick, which then raises the public event.
    engine::Button::onClick.Add(this, &PushButton::OnClick);
    onInteractableChange.Add(this, &PushButton::OnInteractableChange);
    if (m_adButton)
        ApplicationManager::onRewardedVideoAvailabilityChange.Add(
            this, &PushButton::OnRewardedVideoAvailabilityChange);
    m_canvasGroup = GetObject().GetComponent<engine::CanvasGroup>();
}

void PushButton::OnEnable() {
    // An ad button shown after the last availability change learns it here. Shine, bounce and
    // overlay match the state every time the button is shown, changed or not.
    if (m_adButton) {
        m_isAdAvailable = ApplicationManager::rewardedVideoAvailable();
        UpdateInteractableState();
    }
    // If the state changed just above, this is the second run. StartShining and StartBouncing kill
    // the pending delay first, so only one stays armed.
    OnInteractableChange(interactable);
    engine::Button::OnEnable();
}

void PushButton::OnDisable() {
    // For an unusable button OnInteractableChange has already stopped the effects and the hold.
    if (interactable) {
        if (m_isShining) StopShining();
        if (m_isBouncing) StopBouncing();
        if (m_repeatOnHold) m_isHolding = false;
    }
    engine::Button::OnDisable();
}

void PushButton::OnDestroy() {
    engine::Button::onClick.Remove(this, &PushButton::OnClick);
    onInteractableChange.Remove(this, &PushButton::OnInteractableChange);
    ApplicationManager::onRewardedVideoAvailabilityChange.Remove(
        this, &PushButton::OnRewardedVideoAvailabilityChange);
    // Pending delays call back into this button: they must not outlive it.
    for (engine::Sequence* sequence :
         {&m_shineSequence, &m_shineStartDelaySequence, &m_bounceSequence, &m_bounceSequenceOnPointer,
          &m_bounceSequenceOnClick, &m_bounceStartDelaySequence})
        sequence->Kill();
    engine::Button::OnDestroy();
}

void PushButton::OnApplicationPause(bool paused) {
    // The release may not be delivered while the application is paused, and the hold would then
    // carry on after the return.
    if (paused && m_repeatOnHold) m_isHolding = false;
}

void PushButton::OnUpdate() {
    // With a delay of 0.5, a frequency of 0.25 and frames of 0.125 s, the fourth frame reaches the
    // delay and clicks at once, since the full timer goes to 0.375. After that every third frame
    // clicks, because 0.25 is not yet greater than the frequency. A frame gives at most one click,
    // and time beyond the limit is dropped.
    if (m_repeatOnHold && m_isHolding) {
        const float delta = GetTime().deltaTime;
        m_holdTimer += delta;
        if (m_holdTimer >= m_holdDelay) {
            // The frequency timer starts full: the first repeat comes as soon as the delay is reached.
            m_holdFrequencyTimer += delta;
            if (m_holdFrequencyTimer > m_holdFrequency) {
                m_holdFrequencyTimer = 0;
                OnClick();
            }
        }
    }
    engine::Button::OnUpdate();
}

// ---- pointer --------------------------------------------------------------------------------------

engine::Tween PushButton::ScaleTo(float scale, float duration, engine::Ease ease) const {
    engine::RectTransform* animated = m_animationTransform.Get();
    // Without an animated part the press sequences get an empty tween, and the click itself still
    // works.
    if (!animated) return {};
    return engine::DOScale(GetWorld(), animated->GetTransform(), scale, duration).SetEase(ease);
}

void PushButton::KillPressAnimations() {
    // One press animation at a time, so that two never fight over the scale.
    m_bounceSequenceOnPointer.Kill();
    m_bounceSequenceOnClick.Kill();
}

void PushButton::OnPointerDown(const engine::PointerEventData& /*event*/) {
    // Cleared even when the press is refused below, so that an earlier click cannot affect this
    // release.
    m_isClicked = false;
    if (!IsInteractable()) return;
    if (m_bounceOnClick) {
        // Besides ending the idle bounce, this puts the scale back to 1, so the squash starts from
        // the normal size.
        if (m_isBouncing) StopBouncing();
        KillPressAnimations();
        m_bounceSequenceOnPointer = engine::Tweens::CreateSequence(GetWorld())
                                        .Append(ScaleTo(kPressedScale, 0.1f, engine::Ease::OutCubic));
    }
    if (m_repeatOnHold) {
        m_isHolding = true;
        m_holdTimer = 0;
        m_holdFrequencyTimer = m_holdFrequency;
    }
}

void PushButton::OnPointerUp(const engine::PointerEventData& event) {
    if (m_repeatOnHold) m_isHolding = false;
    if (m_bounceOnClick) {
        // The idle bounce runs only on a usable button, whatever the release.
        if (m_isBouncing && interactable) StartBouncing();
        KillPressAnimations();
        m_bounceSequenceOnPointer = engine::Tweens::CreateSequence(GetWorld());
        // True if OnClick has run since the press, as a hold repeat does. The release then swings
        // from the current scale to 1.1 and back to 1; otherwise it goes straight to 1.
        if (m_isClicked)
            m_bounceSequenceOnPointer.Append(ScaleTo(kOvershootScale, 0.1f, engine::Ease::OutCubic));
        m_bounceSequenceOnPointer.Append(ScaleTo(1, 0.1f, engine::Ease::OutBounce));
    }
    m_isClicked = false;
    engine::Button::OnPointerUp(event);
}

// Hold repeats come through here too, so each one restarts the click animation and plays the
// sound. Listeners are called last, after the button's own state and animation are set.
void PushButton::OnClick() {
    m_isClicked = true;
    if (m_bounceOnClick) {
        KillPressAnimations();
        m_bounceSequenceOnClick = engine::Tweens::CreateSequence(GetWorld())
                                      .Append(ScaleTo(kOvershootScale, 0.05f, engine::Ease::OutCubic))
                                      .Append(ScaleTo(1, 0.05f, engine::Ease::OutBounce));
    }
    UISounds::PlayClickSound();
    onClick();
}

// ---- label and icon -------------------------------------------------------------------------------

std::string PushButton::text() const {
    const engine::Text* label = m_text.Get();
    return label ? label->text : std::string();
}

void PushButton::text(const std::string& value) {
    if (engine::Text* label = m_text.Get()) label->text = value;
}

engine::Color PushButton::textColor() const {
    const engine::Text* label = m_text.Get();
    // White stands in for a missing label, as it does for a missing icon in iconColor.
    return label ? label->color : engine::Color{1, 1, 1, 1};
}

void PushButton::textColor(engine::Color value) {
    if (engine::Text* label = m_text.Get()) label->color = value;
}

engine::Sprite PushButton::icon() const {
    const engine::Image* image = m_icon.Get();
    return image ? image->sprite : engine::Sprite{};
}

void PushButton::icon(const engine::Sprite& value) {
    engine::Image* image = m_icon.Get();
    if (!image) return;
    image->sprite = value;
    image->GetObject().SetActive(static_cast<bool>(value));
}

engine::Color PushButton::iconColor() const {
    const engine::Image* image = m_icon.Get();
    return image ? image->color : engine::Color{1, 1, 1, 1};
}

void PushButton::iconColor(engine::Color value) {
    if (engine::Image* image = m_icon.Get()) image->color = value;
}

// ---- fading ---------------------------------------------------------------------------------------

void PushButton::Hide(float fadeTime) {
    // Comes before the fade, so the button refuses clicks while it is still visible.
    isInteractable(false);
    if (engine::CanvasGroup* group = m_fadeGroup.Get()) {
        engine::Tweens::Kill(GetWorld(), group); // a Show still fading in would fight this fade
        engine::DOFade(GetWorld(), *group, 0, fadeTime).SetEase(engine::Ease::InSine);
        // Takes effect at once, not at the end of the fade: the pointer already reaches what lies
        // behind the fading button.
        group->blocksRaycasts = false;
    }
}

void PushButton::Show(float fadeTime) {
    // This is only a request: an ad button without a video fades in but stays unusable.
    isInteractable(true);
    if (engine::CanvasGroup* group = m_fadeGroup.Get()) {
        engine::Tweens::Kill(GetWorld(), group);
        engine::DOFade(GetWorld(), *group, 1, fadeTime).SetEase(engine::Ease::InSine);
        group->blocksRaycasts = true;
    }
}

void PushButton::Fade(float value, float time) {
    // Works on the group of the button's own object, not on m_fadeGroup, and changes neither
    // usability nor raycasts.
    engine::CanvasGroup* group = m_canvasGroup.Get();
    if (!group) return;
    engine::Tweens::Kill(GetWorld(), group);
    engine::DOFade(GetWorld(), *group, value, time);
}

void PushButton::SetDisableImageRaycast(bool value) {
    if (engine::Image* overlay = m_disableImage.Get()) overlay->raycastTarget = value;
}

// ---- idle shine -----------------------------------------------------------------------------------

void PushButton::StartShining() {
    // A repeated call starts the delay again instead of leaving two callbacks pending. A sweep
    // already running goes on until ActivateShining replaces it.
    m_shineStartDelaySequence.Kill();
    m_shineStartDelaySequence =
        engine::Tweens::CreateSequence(GetWorld()).AppendInterval(m_shineStartDelay).AppendCallback([this] {
            ActivateShining();
        });
}

void PushButton::ActivateShining() {
    // Must come before restX is read: it returns the streak to rest, and the end point is measured
    // from there.
    EndShineSweep();
    engine::Image* shine = m_shineImage.Get();
    engine::RectTransform* streak = shine ? RectOf(*shine) : nullptr;
    if (!streak) return;
    const engine::RectTransform* own = RectOf(*this);
    const float restX = streak->anchoredPosition.x;
    // For a streak 40 wide on a button 200 wide, rest is at -20 and the end at 40 - 20 + 200 =
    // 220, so the streak travels 240, both widths together.
    const float endX = streak->Rect().size.x + restX + (own ? own->Rect().size.x : 0.f);
    // The pause is part of the loop: with the default 2 s sweep and 2 s pause, a new sweep begins
    // every 4 s.
    m_shineSequence = engine::Tweens::CreateSequence(GetWorld())
                          .Append(engine::DOAnchorPosX(GetWorld(), *streak, endX, m_shineDuration)
                                      .SetEase(engine::Ease::InOutQuad))
                          .AppendInterval(m_shinePauseDuration)
                          .SetLoops(-1, engine::LoopType::Restart);
}

void PushButton::EndShineSweep() {
    engine::Image* shine = m_shineImage.Get();
    if (!shine) return;
    m_shineSequence.Complete();
    m_shineSequence = {};
    // Written last, because completing the sweep can itself move the streak. Rest is minus half
    // the streak's size on both axes.
    if (engine::RectTransform* streak = RectOf(*shine)) streak->anchoredPosition = -streak->Rect().size / 2.f;
}

void PushButton::StopShining() {
    // The delay goes first, so that no new sweep can begin after the streak is put back.
    m_shineStartDelaySequence.Kill();
    m_shineStartDelaySequence = {};
    EndShineSweep();
}

// ---- idle bounce ----------------------------------------------------------------------------------

void PushButton::StartBouncing() {
    // Only the delay is restarted here. After a release, the default 0.5 s lets the release
    // animation, 0.2 s at most, finish before the idle bounce takes the scale.
    m_bounceStartDelaySequence.Kill();
    m_bounceStartDelaySequence =
        engine::Tweens::CreateSequence(GetWorld()).AppendInterval(m_bounceStartDelay).AppendCallback([this] {
            ActivateBouncing();
        });
}

void PushButton::ActivateBouncing() {
    // A punch swings around the scale it starts from, so the scale must be back at 1 before the
    // new loop is built. With the defaults the loop lasts 0.4 + 2 = 2.4 s.
    EndBounce();
    engine::RectTransform* animated = m_animationTransform.Get();
    if (!animated) return;
    m_bounceSequence = engine::Tweens::CreateSequence(GetWorld())
                           .Append(engine::DOPunchScale(GetWorld(), animated->GetTransform(),
                                                        {0.1f, 0.1f, 0.1f}, m_bounceDuration, 10, 0.6f))
                           .AppendInterval(m_bouncePauseDuration)
                           .SetLoops(-1, engine::LoopType::Restart);
}

// Resets the scale even when no bounce is running, so it also overrides a squash left half way.
void PushButton::EndBounce() {
    m_bounceSequence.Complete();
    m_bounceSequence = {};
    if (engine::RectTransform* animated = m_animationTransform.Get())
        animated->GetTransform().localScale = glm::vec3(1.f);
}

void PushButton::StopBouncing() {
    m_bounceStartDelaySequence.Kill();
    m_bounceStartDelaySequence = {};
    EndBounce();
}

} // namespace Tandor::UI
