#include "engine/tween/TweenManager.h"

#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine {
namespace {

bool Runs(const TweenCore& tween) {
    return tween.IsActive() && !tween.nested;
}

} // namespace

TweenManager& TweenManager::Of(World& world) {
    if (auto* existing = world.GetSubsystem<TweenManager>()) return *existing;
    return world.AddSubsystem(std::make_unique<TweenManager>());
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    Tween handle(tween);
    m_tweens.push_back(std::move(tween));
    return handle;
}

Tween TweenManager::Restart(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !tween->Rewind()) return {};
    // A tween killed since the last pass is still listed: listing it twice would advance it twice.
    if (std::find(m_tweens.begin(), m_tweens.end(), tween) == m_tweens.end()) m_tweens.push_back(tween);
    return Tween(tween);
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // By index: a completion callback may start tweens, growing the list.
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        const std::shared_ptr<TweenCore> tween = m_tweens[i];
        if (tween->nested || tween->TargetKey() != target || !tween->IsActive()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& tween) { return Runs(*tween); }));
}

void TweenManager::OnUpdate(World& world) {
    const Time& time = world.GetTime();
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = m_tweens[i]; // the list may grow under the call
        if (tween->nested) continue;
        tween->Advance(tween->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    // A tween taken into a sequence is kept alive and driven by it.
    std::erase_if(m_tweens, [](const auto& tween) { return !Runs(*tween); });
}

} // namespace engine
