#pragma once
// A tooth the tests can aim at: a square of 0.1 x 0.1 facing -Z (uv 0..1 across it), with the
// components a real tooth carries, and the painter and controller of the main scene.

#include "engine/core/World.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Teeth.h"
#include "support/game/GameWorld.h"

#include <functional>

namespace testing_support {

// A tooth template in `world`: a square of 0.1 x 0.1 facing -Z with the components of a real tooth;
// `author` may select and edit deformation points before it is used.
engine::Object& MakeToothPrefab(engine::World& world, const std::string& name,
                                const std::function<void(Tandor::TeethMeshControler&)>& author = {});

struct ToothWorld : GameWorld {
    ToothWorld();

    // A tooth template; `author` may select and edit deformation points before it is instantiated.
    engine::Object& MakeToothPrefab(const std::function<void(Tandor::TeethMeshControler&)>& author = {});
    // An instance at `position`, through its first frame.
    Tandor::Teeth& AddTooth(const glm::vec3& position, const std::function<void(Tandor::Teeth&)>& setUp = {},
                            const std::function<void(Tandor::TeethMeshControler&)>& author = {});
    // A ray origin at `point` - (0, 0, 1) looking along +Z.
    engine::Transform& AimAt(const glm::vec3& point);

    Tandor::GameManager* game = nullptr;
    TexturePainter* painter = nullptr;
    engine::Object* rayOrigin = nullptr;
    int prefabs = 0;
};

} // namespace testing_support
