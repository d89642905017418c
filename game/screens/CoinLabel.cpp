/*
 * Refreshes a coin label from the saved balance and animates it, keeping nothing between calls;
 * the running bounce belongs to the caller through the returned sequence.
 */
#include "game/screens/CoinLabel.h"

#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/ApplicationManager.h"
#include "game/app/MathHelper.h"

namespace Tandor::Scene::MainScene::UI {

engine::Sequence ShowCoinBalance(engine::Text& label) {
    label.text = Helpers::MathHelper::ConvertToEngineeringNotation(ApplicationManager::datas().coins(), 4, 3,
                                                                   ApplicationManager::currentCulture());
    engine::World& world = label.GetWorld();
    engine::Transform& transform = label.GetTransform();
    engine::Sequence bounce = engine::Tweens::CreateSequence(world);
    // Appended steps run one after another, 0.3 s in all. The last ends at scale 1, so a completed
    // bounce leaves the label at that size.
    bounce.Append(engine::DOScale(world, transform, 0.85f, 0.1f).SetEase(engine::Ease::OutCubic))
        .Append(engine::DOScale(world, transform, 1.1f, 0.1f).SetEase(engine::Ease::OutCubic))
        .Append(engine::DOScale(world, transform, 1.f, 0.1f).SetEase(engine::Ease::OutBounce));
    return bounce;
}

} // namespace Tandor::Scene::MainScene::UI
