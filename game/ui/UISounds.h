#pragma once
// The scene's UI sounds. The first one to reach its first frame becomes the singleton; a later one
// destroys its own object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace Tandor::UI {

class UISounds : public engine::Component {
public:
    // Scene reference, set by the content.
    engine::Ref<engine::AudioSource> m_clicSound;

    static UISounds* singleton() { return s_singleton.Get(); } // none until one started, or once gone
    static void PlayClickSound(); // the singleton's click from the start; nothing without one

protected:
    void OnStart() override;

private:
    static inline engine::Ref<UISounds> s_singleton;
};

} // namespace Tandor::UI
