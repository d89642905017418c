/*
 * Picks the main camera once, so a later change goes unnoticed.
 */
#include "game/gameplay/LookAt.h"

#include "engine/graphics/Camera.h"

void LookAt::OnStart() {
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    m_target = camera ? engine::Ref<engine::Object>(camera->GetObject()) : nullptr;
}
