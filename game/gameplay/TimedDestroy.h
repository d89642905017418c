#pragma once
// Destroys its object a set time after it was created, in scaled game time. Short-lived effects
// carry it so that they go away whatever happens to whoever spawned them.

#include "engine/core/Cloneable.h"

class TimedDestroy : public engine::Cloneable<TimedDestroy> {
public:
    explicit TimedDestroy(float lifetime = 1) : m_lifetime(lifetime) {}

    float Lifetime() const { return m_lifetime; } // seconds from creation

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float m_lifetime;
    double m_destroyAt = 0;
};
