#pragma once
// One pooled mood picture. SetImage shows it over a point of the 3D scene; each frame it then
// glides to barTextPosition with a smoothing time that starts at 1 s and shrinks by the frame time,
// so it arrives in about a second, and on the bar it hides itself, free for the pool to hand out.
// Its template is laid out at the main canvas's centre (centred anchors, no anchored position), so
// its local position is its place in canvas units from there.

#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tandor::Scene::MainScene::UI {

class MoodImageMovement : public engine::Cloneable<MoodImageMovement> {
public:
    static inline glm::vec2 barTextPosition{0.f}; // where every picture goes, canvas units from the centre

    // Scene reference, set by the content.
    engine::Ref<engine::Image> m_moodImage;

    // Shows it with `sprite` over the world point `position`, as the pool's camera sees it.
    void SetImage(const engine::Sprite& sprite, const glm::vec3& position);

    void RemapReferences(const engine::CloneMap& map) override { m_moodImage = map.Remap(m_moodImage); }

protected:
    void OnUpdate() override;

private:
    glm::vec2 m_velocity{0.f}; // of the smoothing
    float m_timer = 0;         // the smoothing time, seconds
};

} // namespace Tandor::Scene::MainScene::UI
