#pragma once
// The game's sounds, synthesised at start-up (mono, 48 kHz, peaks below full scale). Each call
// builds a new clip in a few milliseconds; build each once and share it.

#include "engine/audio/AudioClip.h"

#include <memory>

namespace content {

std::shared_ptr<const engine::AudioClip> MakeClickSound(); // a short, soft wooden "tock" for buttons
std::shared_ptr<const engine::AudioClip> MakeWinJingle();  // a few bright rising notes for a won level
std::shared_ptr<const engine::AudioClip> MakeSprayLoop();  // an airy hiss that loops seamlessly (spray tool)
std::shared_ptr<const engine::AudioClip>
MakeDrillLoop(); // a motor buzz with a whine that loops seamlessly (drill)
std::shared_ptr<const engine::AudioClip>
MakeMusicLoop(); // eight gentle seconds of pad and slow arpeggio that loop seamlessly (music)

} // namespace content
