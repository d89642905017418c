#pragma once
// Shakes its object's local position for ever, from its first frame: 10 s cycles of one wide shake
// that fades back to the start position.

#include "engine/core/Cloneable.h"
#include "engine/tween/Tween.h"

class ShakeTransform : public engine::Cloneable<ShakeTransform> {
public:
    ShakeTransform() = default;
    ShakeTransform(const ShakeTransform& other) : Cloneable(other) {} // a copy shakes on its own

protected:
    void OnStart() override;
    void OnDestroy() override; // the shake stops with the component

private:
    engine::Tween m_shake;
};
