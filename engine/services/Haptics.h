#pragma once
// Haptic feedback: light and medium impacts. The desktop has nothing to shake unless a game
// controller with rumble is connected (the window backend plugs SdlRumble in for that); every call
// is counted, in total and per caller, so that tests can see who played what.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Haptics {
public:
    enum class Impact { Light, Medium };

    virtual ~Haptics() = default;

    // Plays one impact; `caller` names who asked (a class name, say), for the per-caller counts.
    void Play(Impact impact, std::string_view caller = "");
    int Count(Impact impact) const;                          // impacts of that kind played so far
    int Count(Impact impact, std::string_view caller) const; // those of them that `caller` played

protected:
    virtual void Rumble(Impact) {} // a backend with a device overrides this

private:
    static std::size_t Index(Impact impact) { return impact == Impact::Light ? 0 : 1; }

    std::array<int, 2> m_total{};
    std::map<std::string, std::array<int, 2>, std::less<>> m_byCaller;
};

} // namespace engine
