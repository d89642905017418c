#pragma once
// A countdown from a threshold: ticks take amounts off the rest; reaching 0 ends it and refills it.

namespace Tandor::Utils {

class Counter {
public:
    // Not explicit: a float converts to a counter with that threshold.
    Counter(float threshold);

    // Takes `amount` off the rest (clearing an earlier end first); at 0 or below the counter ends and
    // the rest is back at the threshold. Returns the rest.
    float Tick(float amount);
    void Stop();  // ends the counter, rest back at the threshold
    void Reset(); // not started, not ended, rest at the threshold

    float Threshold() const { return m_threshold; }
    float Rest() const { return m_rest; }
    bool IsStarted() const { return m_isStarted; }
    bool IsEnd() const { return m_isEnd; }
    float Completion() const; // 1 when ended, else the part of the threshold ticked away

    operator float() const { return m_threshold; }

    // Both signs tick by `amount`, so `counter + dt` and `counter - dt` count down alike.
    Counter& operator+=(float amount);
    Counter& operator-=(float amount);
    friend Counter& operator+(Counter& counter, float amount) { return counter += amount; }
    friend Counter& operator-(Counter& counter, float amount) { return counter -= amount; }

private:
    float m_threshold;
    float m_rest;
    bool m_isStarted = false;
    bool m_isEnd = false;
};

} // namespace Tandor::Utils
