#pragma once
// A world for the spray and the engraving tool: the gameplay controller, frames and physics steps of
// one length that is exact in binary (so count-downs land on whole steps), and a tool assembled as in
// the scene: a machine with its gum-hit detector and the states "Idle", "Activating", "Activated".

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/HitGums.h"
#include "game/tools/PaintingTool.h"
#include "support/game/GameWorld.h"

#include <functional>
#include <memory>

namespace testing_support {

struct PaintingToolWorld : GameWorld {
    static constexpr float kStep = 1.f / 64; // seconds, one physics step per frame

    PaintingToolWorld() {
        world->GetTime().fixedDeltaTime = kStep;
        backend = std::make_unique<engine::HeadlessBackend>(*world, kStep);
        game = &world->CreateObject("GameManager").AddComponent<Tandor::GameManager>();
        Step(2);
    }

    // The tool through its first frame (in "Idle"); `setUp` may adjust it before it is created.
    template <class Machine, class Activated>
    Machine& Build(float coolDown, const std::function<void(Machine&, Activated&)>& setUp = {}) {
        tool = &world->CreateObject("Tool");
        tool->SetActive(false);
        gums = &tool->AddComponent<HitGums>();
        tool->CreateChild("Idle").AddComponent<Tandor::Tools::PaintingTool_Idle>();
        tool->CreateChild("Activating").AddComponent<Tandor::Tools::PaintingTool_Activating>();
        auto& activated = tool->CreateChild("Activated").AddComponent<Activated>();
        activated.m_hitGums = gums;
        auto& machine = tool->AddComponent<Machine>();
        machine.m_activationCoolDown = coolDown;
        if (setUp) setUp(machine, activated);
        tool->SetActive(true);
        Step();
        return machine;
    }

    engine::Input& Input() const { return engine::Input::Of(*world); }
    void Press() { Input().PressPointer(0, {540, 100}); }
    void Release() { Input().ReleasePointer(0); }
    bool Painting() const { return game->isPainting(); }
    bool GumsOn() const { return gums->Enabled(); }

    Tandor::GameManager* game = nullptr;
    engine::Object* tool = nullptr;
    HitGums* gums = nullptr;
};

} // namespace testing_support
