#pragma once
// The key popup after a won level: the chest-room key bar, drawn at the step before the win, moves
// to the saved step two seconds after the popup opens; then the continue and chest-room choices.

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/screens/AWinChestPopup.h"
#include "game/screens/ChestRoomProgressBar.h"

namespace Tandor::Scene::MainScene::UI {

class WinPopupKey : public AWinChestPopup {
public:
    static constexpr float kKeyProgressDelay = 2; // seconds before the bar moves to the saved step

    // Scene reference, set by the content: a bar not autonomous on start, so it opens one step back.
    engine::Ref<ChestRoomProgressBar> m_keyProgress;

protected:
    void OnEnable() override; // the bar's move, the late continue, the video offer

private:
    engine::Coroutine KeyProgress();
};

} // namespace Tandor::Scene::MainScene::UI
