#pragma once
// A camera, rendered by the world's renderer each frame while enabled, or on demand with Render().
//
// Conventions, left-handed as in most game engines: the camera looks along its object's +Z
// (Transform::Forward) with its +Y up and its +X to the right of the screen, so a camera at -Z
// with no rotation sees the world's XY plane with +X right and +Y up. View space keeps +Z forward;
// projections give OpenGL clip space (depth -1..1), and a renderer culls clockwise front faces.
// Screen points are pixels from the bottom-left corner. The object's scale does not affect the view.

#include "engine/core/Cloneable.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/math/Ray.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class World;

class Camera : public Cloneable<Camera> {
public:
    bool orthographic = false;
    float orthographicSize = 5; // half the view height, world units
    float fieldOfView = 60;     // vertical, degrees
    float nearClipPlane = 0.3f; // world units in front of the camera
    float farClipPlane = 1000;
    Color backgroundColor{0, 0, 0, 1};            // the target is cleared to it
    std::shared_ptr<RenderTexture> targetTexture; // none renders to the screen
    int depth = 0;                                // cameras render in increasing depth
    bool requestDepthTexture = false;             // the renderer keeps the depth of this camera's view

    // `aspect` is width / height; a non-positive or non-finite one counts as 1 (logged).
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewMatrix() const; // world -> view space

    // The pixels it renders: its target texture's size, else the world's screen (Input).
    glm::vec2 PixelSize() const;
    // Pixel position of a world point on a screen of that size; z is its distance in front of the
    // camera along the camera's forward axis (negative behind it), world units.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, float screenWidth, float screenHeight) const;
    // The ray from the near plane through a pixel, into the scene.
    Ray ScreenPointToRay(const glm::vec2& pixel, float screenWidth, float screenHeight) const;

    // Draws this camera into its target now (enabled or not); does nothing without a renderer.
    void Render();

    // The first enabled camera on an active object tagged "MainCamera"; none when there is none.
    static Camera* Main(World& world);

protected:
    void OnEnable() override;  // joins the world's camera registry
    void OnDisable() override; // leaves it
};

} // namespace engine
