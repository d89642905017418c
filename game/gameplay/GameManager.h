#pragma once
// The gameplay controller of the main scene. This part holds the painting hit tests: the ray of
// the spray or the engraving tool finds the tooth it points at, the painter opens that tooth, and the
// hit's texture coordinate becomes the paint position.

#include "engine/core/Singleton.h"
#include "game/gameplay/Teeth.h"
#include "game/gameplay/TexturePainter.h"

#include <glm/vec3.hpp>

namespace Tandor {

class GameManager : public Singleton<GameManager> {
public:
    // Scene references.
    engine::Ref<TexturePainter> m_texturePainter;

    // The cleaning hit test: on a hit of a ray target, writes the paint position (u, v, 0), updates
    // the tooth's completion from its texture before this frame's mark and opens the tooth.
    bool HitTestUVPositionleaning(glm::vec3& uvWorldPosition, const engine::Transform& rayOrigin);
    // The engraving hit test: the same for the engraving mask, with the overlay's tiling and offset.
    bool HitTestUVPositionEngraving(glm::vec3& uvWorldPosition, const engine::Transform& rayOrigin);
    // Commits the open tooth and gives it back its own texture (cleaning) or mask (engraving).
    void CloseOpenTooth(bool engraving);

    Teeth* LastTouchedTeeth() const { return m_lastTouchedTeeth.Get(); }

private:
    Teeth* HitTooth(const engine::Transform& rayOrigin, glm::vec2& uv) const;

    engine::Ref<Teeth> m_lastTouchedTeeth;
};

} // namespace Tandor
