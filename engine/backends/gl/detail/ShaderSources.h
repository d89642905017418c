#pragma once
// The GLSL bodies of the renderer's programs, without their #version line (GlProgram adds the one
// of the context's dialect). Attribute locations: 0 position, 1 normal, 2 texture coordinate,
// 3 colour.

#include <string>

namespace engine::shaders {

// Meshes: world position, normal and texture coordinates (raw and with the main texture's transform).
std::string MeshVertex();
// Soft studio lighting: a warm key light from the upper left, a cool fill, sky/ground ambient,
// Blinn-Phong specular by "_Glossiness" and a faint rim; texture times "_Color".
std::string LitFragment();
// The masked overlay: the lit texture ("_MainTex") where the mask ("_MaskTex", raw coordinates) is
// white, and faintly everywhere by "_PreviewPower".
std::string OverlayFragment();
// Texture times colour, no lighting.
std::string UnlitFragment();
// A full-screen triangle on the far plane from gl_VertexID; texture coordinates through the texture
// transform.
std::string BackgroundVertex();
// Sprites and particles: world-space quads with a colour per vertex.
std::string QuadVertex();
std::string QuadFragment();

} // namespace engine::shaders
