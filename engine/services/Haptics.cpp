/*
 * Counts an impact in the total and under its caller before calling Rumble, so the counts rise
 * even where nothing shakes.
 */
#include "engine/services/Haptics.h"

namespace engine {

void Haptics::Play(Impact impact, std::string_view caller) {
    ++m_total[Index(impact)];
    // The map's transparent comparator accepts the string_view; a string is built only for a new
    // caller.
    auto it = m_byCaller.find(caller);
    if (it == m_byCaller.end()) it = m_byCaller.emplace(std::string(caller), std::array<int, 2>{}).first;
    ++it->second[Index(impact)];
    Rumble(impact);
}

int Haptics::Count(Impact impact) const {
    return m_total[Index(impact)];
}

int Haptics::Count(Impact impact, std::string_view caller) const {
    const auto it = m_byCaller.find(caller);
    return it == m_byCaller.end() ? 0 : it->second[Index(impact)];
}

} // namespace engine
