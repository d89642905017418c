#pragma once
// The two choices at the foot of both chest popups: OPEN NOW for a video and the "No, thanks"
// continue, whose label alone fades in.

#include "content/ui/art/UiSprites.h"
#include "game/screens/AWinChestPopup.h"

namespace engine {
class Object;
}

namespace content {

void BuildChestOfferButtons(engine::Object& window, const UiSprites& sprites,
                            Tandor::Scene::MainScene::UI::AWinChestPopup& popup);

} // namespace content
