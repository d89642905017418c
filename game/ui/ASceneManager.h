#pragma once
// The controller of a scene. At creation it registers with the application root and hands itself to
// its UI manager, or, when the scene was opened on its own without a root, restarts the game through
// the start-up scene.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Tandor::UI {
class AUIManager;
} // namespace Tandor::UI

namespace Tandor::Scene {

class ASceneManager : public engine::Component {
public:
    // Scene reference, set by the content; may be absent.
    engine::Ref<Tandor::UI::AUIManager> m_UIManager;

    // The scenes by build index; the enumerator's name is the scene's name.
    enum class Scene : std::int32_t { InitScene = 0, MainScene = 1 };
    static const char* SceneName(Scene scene);

    static inline engine::Event<> onSceneReady; // the scene has finished its start-up

    virtual Tandor::UI::AUIManager* UI() const { return m_UIManager.Get(); } // none when absent
    virtual void OnQuit() {} // the scene's answer to leaving it for good

protected:
    void OnCreate() override;
};

} // namespace Tandor::Scene
