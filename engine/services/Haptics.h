#pragma once
// Haptic feedback: light and medium impacts. The desktop has nothing to shake unless a game
// controller with rumble is connected (the window backend wires that in); every call is counted
// so that tests can see who played what.

namespace engine {

class Haptics {
public:
    enum class Impact { Light, Medium };

    virtual ~Haptics() = default;
    void Play(Impact impact);
    int Count(Impact impact) const { return impact == Impact::Light ? m_light : m_medium; }

protected:
    virtual void Rumble(Impact) {} // a backend with a device overrides this

private:
    int m_light = 0;
    int m_medium = 0;
};

} // namespace engine
