/*
 * Keeps one component reachable through a static reference, so a click can be played from
 * anywhere.
 */
#include "game/ui/UISounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace Tandor::UI {

void UISounds::PlayClickSound() {
    UISounds* sounds = singleton();
    if (!sounds) return;
    if (engine::AudioSource* source = sounds->m_clicSound.Get()) source->Play();
}

void UISounds::OnStart() {
    // A destroyed singleton reads as none, so a later component can take its place.
    if (UISounds* existing = singleton(); existing && existing != this) {
        GetWorld().Destroy(GetObject());
        return;
    }
    s_singleton = this;
}

} // namespace Tandor::UI
