#include "engine/services/Haptics.h"

namespace engine {

void Haptics::Play(Impact impact) {
    ++(impact == Impact::Light ? m_light : m_medium);
    Rumble(impact);
}

} // namespace engine
