#pragma once
// Faces the main camera: at its first frame the target becomes the main camera's object (none
// without a main camera), then it turns toward it every frame like LootAtTransform.

#include "game/gameplay/LootAtTransform.h"

class LookAt : public engine::Cloneable<LookAt, LootAtTransform> {
protected:
    void OnStart() override;
};
