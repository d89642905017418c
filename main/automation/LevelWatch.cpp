/*
 * Keeps the latest progress value, the number of reports and the last win flag, each updated by a
 * callback on the game manager's events.
 */
#include "main/automation/LevelWatch.h"

#include "game/gameplay/GameManager.h"

namespace dentist::automation {

using Tandor::GameManager;

LevelWatch::LevelWatch()
    : m_onProgress(GameManager::OnProgressUpdate,
                   [this](float progress) {
                       m_progress = progress;
                       ++m_reports;
                   }),
      m_onLevelEnd(GameManager::OnLevelEnd, [this](bool win, float) { m_won = win; }) {}

} // namespace dentist::automation
