/*
 * Counts down in ticks and starts over by itself, keeping the end visible until the next tick or
 * reset.
 */
#include "game/app/Counter.h"

namespace Tandor::Utils {

Counter::Counter(float threshold) : m_threshold(threshold), m_rest(threshold) {}

float Counter::Tick(float amount) {
    m_isEnd = false;
    m_isStarted = true;
    m_rest -= amount;
    if (m_rest <= 0) {
        m_isEnd = true;
        // Any overshoot is dropped: a tick of 0.5 on a rest of 0.2 restarts at the full threshold.
        m_rest = m_threshold;
    }
    return m_rest;
}

void Counter::Stop() {
    m_isEnd = true;
    m_rest = m_threshold;
}

void Counter::Reset() {
    m_isStarted = false;
    m_isEnd = false;
    m_rest = m_threshold;
}

float Counter::Completion() const {
    return m_isEnd ? 1.0f : 1.0f - m_rest / m_threshold;
}

Counter& Counter::operator+=(float amount) {
    Tick(amount);
    return *this;
}

Counter& Counter::operator-=(float amount) {
    Tick(amount);
    return *this;
}

} // namespace Tandor::Utils
