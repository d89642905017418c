#pragma once
// The controller of a scene. At creation it registers with the application root, or, when the
// scene was opened on its own without a root, restarts the game through the start-up scene.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Tandor::Scene {

class ASceneManager : public engine::Component {
public:
    // The scenes by build index; the enumerator's name is the scene's name.
    enum class Scene : std::int32_t { InitScene = 0, MainScene = 1 };
    static const char* SceneName(Scene scene);

    static inline engine::Event<> onSceneReady; // the scene has finished its start-up

    virtual void OnQuit() {}

protected:
    void OnCreate() override;
};

} // namespace Tandor::Scene
