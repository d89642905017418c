#pragma once
// What the UI looks like this frame, for a renderer: the canvases in draw order, each with its
// visible graphics in draw order, each as textured quads. Draw it after every camera, over the
// whole screen, without depth test or face culling, with straight alpha blending
// (src * a + dst * (1 - a)):
//   for each canvas batch, for each of its items: bind the item's texture (a plain white one when
//   it has none), restrict drawing to its clip rectangle when it is clipped (scissor), and draw its
//   vertices as quads of 4: triangles (0, 1, 2) and (0, 2, 3) of each.
// Vertex colour multiplies the texel. Texture coordinates follow Texture2D's layout: (0, 0) is the
// corner of pixel (0, 0), the first pixel in memory, and v grows with the pixel row; so upload
// Pixels() as they are and sample with v = 0 at row 0. A texture's Version() tells when to upload
// it again (font atlases grow while text appears).

#include "engine/graphics/Color.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Texture2D;
class World;

struct UiVertex {
    glm::vec2 position{0.f}; // pixels from the screen's bottom-left corner
    glm::vec2 uv{0.f};
    Color color{1, 1, 1, 1}; // straight alpha, canvas groups' alpha already applied
};

struct UiDrawItem {
    const Graphic* graphic = nullptr;   // the graphic that drew it
    const Texture2D* texture = nullptr; // none: plain colour
    float desaturation = 0;             // 0: colours as they are, 1: grey
    std::uint32_t firstVertex = 0;      // into UiDrawList::vertices
    std::uint32_t vertexCount = 0;      // a multiple of 4
    bool clipped = false;               // draw only inside clip
    ScreenRect clip{};                  // pixels
};

struct UiCanvasBatch {
    const Canvas* canvas = nullptr;
    std::uint32_t firstItem = 0; // into UiDrawList::items
    std::uint32_t itemCount = 0;
};

struct UiDrawList {
    std::vector<UiCanvasBatch> canvases; // in draw order: increasing sorting order, then hierarchy
    std::vector<UiDrawItem> items;
    std::vector<UiVertex> vertices;

    void Clear(); // empties it, keeping the memory for the next frame
};

// Fills `list` (cleared first) with the world's UI on a screen of that many pixels. A graphic is
// drawn while it is enabled on an active object under an enabled canvas and its alpha (colour,
// tint, canvas groups) is above 0; parents draw before their children, earlier siblings before
// later ones. Builds font atlas glyphs on demand. Reuse one list from frame to frame.
void BuildUiDrawList(World& world, int screenWidth, int screenHeight, UiDrawList& list);

} // namespace engine
