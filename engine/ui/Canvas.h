#pragma once
// A screen-space overlay: the root of a UI hierarchy. Everything below it is laid out in canvas
// units; the canvas's rectangle is the whole screen, screen / scaleFactor units wide and high, so a
// layout made for the reference resolution keeps its proportions on any screen.
// A canvas below another one is laid out like any child (it keeps the root's scale factor) and
// draws as a canvas of its own: right after its parent canvas's branch, or at its own sorting
// order with overrideSorting.

#include "engine/core/Cloneable.h"

#include <glm/vec2.hpp>

namespace engine {

class Object;

class Canvas : public Cloneable<Canvas> {
public:
    glm::vec2 referenceResolution{1080.f, 1920.f}; // pixels the layout is made for (portrait)
    float matchWidthOrHeight = 0; // 0 scales by the width ratio, 1 by the height's, between: blended
    int sortingOrder = 0;         // canvases draw in increasing order; ties in hierarchy order
    bool overrideSorting = false; // a nested canvas: sortingOrder applies instead of its parent's

    float scaleFactor() const; // pixels per canvas unit on the world's current screen (Input)
    // Pixels per canvas unit on a screen of that size; a nested canvas answers its root's.
    float ScaleFactorFor(glm::vec2 screenPixels) const;
    bool IsRootCanvas() const; // no canvas above it
    int DrawOrder() const;     // the sorting order it draws and catches the pointer with

    static Canvas* Of(const Object& object); // the nearest canvas on the object or above; none when none

protected:
    void OnEnable() override;  // joins the world's CanvasRegistry
    void OnDisable() override; // leaves it
};

} // namespace engine
