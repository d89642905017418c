#pragma once
// A tween of one value read and written through functions: from the value read at the first play to
// the end value. Values between are interpolated without clamping, so overshooting eases overshoot.

#include "engine/graphics/Color.h"
#include "engine/tween/TweenCore.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <utility>

namespace engine {

float Interpolate(float from, float to, float share);
glm::vec2 Interpolate(const glm::vec2& from, const glm::vec2& to, float share);
glm::vec3 Interpolate(const glm::vec3& from, const glm::vec3& to, float share);
glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float share); // spherical, shortest way
Color Interpolate(const Color& from, const Color& to, float share);

template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
               TweenTarget target)
        : TweenCore(duration, std::move(target)), m_getter(std::move(getter)), m_setter(std::move(setter)),
          m_start(end), m_end(end) {}

private:
    void Begin() override { m_start = m_getter(); }
    // The ends are set exactly: a restarted loop sits on its start value, a finished tween on its end.
    void Apply(float share) override {
        m_setter(share == 0 ? m_start : share == 1 ? m_end : Interpolate(m_start, m_end, share));
    }

    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_start;
    T m_end;
};

} // namespace engine
