#include "game/gameplay/TimedDestroy.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void TimedDestroy::OnCreate() {
    // Spawned from a physics step, the frame clock still lags behind the step's own time.
    const engine::Time& time = GetTime();
    m_destroyAt = (time.inFixedStep ? time.fixedTime : time.time) + m_lifetime;
}

void TimedDestroy::OnUpdate() {
    if (GetTime().time >= m_destroyAt) GetWorld().Destroy(GetObject());
}
