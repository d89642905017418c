#pragma once
// What the renderer did in one frame: from the end of the previous frame's rendering to the end of
// this one's, so on-demand camera renders during the frame count too.

#include <cstddef>

namespace engine {

struct RenderStats {
    int cameras = 0; // camera renders, on demand ones included
    int drawCalls = 0;
    std::size_t triangles = 0;
    std::size_t textureUploadBytes = 0; // texel bytes sent to the GPU (changed textures only)
    std::size_t meshUploadBytes = 0;    // vertex and index bytes sent to the GPU
    std::size_t readBackBytes = 0;      // render-texture pixels read back to the CPU
    double submissionMilliseconds = 0;  // CPU time spent issuing the frame's GL commands
    // Draws of a combination of program, blending, depth state and texture sampling that had not been
    // drawn before: each can make the driver build a shader variant in the frame.
    int newDrawStates = 0;
};

} // namespace engine
