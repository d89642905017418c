/*
 * Supplies the GLSL bodies as strings; the lit and overlay fragments are joined from a shared
 * lighting block and a main() of their own. Vertex outputs and fragment inputs meet by name, so a
 * varying renamed on one side must be renamed on the other. MeshVertex() writes what the lit,
 * overlay and unlit fragments read, while BackgroundVertex() writes v_uv alone, enough for the
 * unlit one.
 */
#include "engine/backends/gl/detail/ShaderSources.h"

namespace engine::shaders {

namespace {

// Shared by the lit and the overlay programs, so that a surface and its overlay shade alike.
constexpr const char* kLighting = R"(
in vec3 v_position;
in vec3 v_normal;
uniform vec3 u_cameraPosition;
uniform float u_gloss;
const vec3 kKeyDirection = normalize(vec3(-0.35, 0.6, -0.72));
const vec3 kKeyColor = vec3(0.74, 0.71, 0.67);
const vec3 kFillDirection = normalize(vec3(0.65, -0.05, -0.75));
const vec3 kFillColor = vec3(0.15, 0.17, 0.20);
const vec3 kSky = vec3(0.47, 0.49, 0.53);
const vec3 kGround = vec3(0.36, 0.33, 0.32);
vec3 ToCamera() {
    return normalize(u_cameraPosition - v_position);
}
// 0 facing the camera, 1 at the silhouette.
float Grazing() {
    return pow(1.0 - abs(dot(normalize(v_normal), ToCamera())), 3.0);
}
vec3 Shade(vec3 albedo) {
    vec3 v = ToCamera();
    vec3 n = normalize(v_normal);
    if (dot(n, v) < 0.0) n = -n;
    float key = max(dot(n, kKeyDirection), 0.0);
    float fill = max(dot(n, kFillDirection), 0.0);
    vec3 ambient = mix(kGround, kSky, n.y * 0.5 + 0.5);
    vec3 diffuse = albedo * (ambient + kKeyColor * key + kFillColor * fill);
    vec3 h = normalize(kKeyDirection + v);
    float power = mix(8.0, 96.0, u_gloss);
    float specular = key > 0.0 ? pow(max(dot(n, h), 0.0), power) * mix(0.03, 0.6, u_gloss) : 0.0;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.12;
    return diffuse + vec3(1.0, 0.98, 0.95) * specular + kSky * rim;
}
)";

} // namespace

// The invariant position lets separate programs using this body compute the same depth for the
// same mesh, which an overlay needs to land exactly on its surface. Normals have a matrix of their
// own because an unevenly scaled model matrix would tilt them.
std::string MeshVertex() {
    return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec4 u_textureTransform;
out vec3 v_position;
out vec3 v_normal;
out vec2 v_uv;
out vec2 v_rawUv;
invariant gl_Position;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_position = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_rawUv = a_uv;
    v_uv = a_uv * u_textureTransform.xy + u_textureTransform.zw;
    gl_Position = u_viewProjection * world;
}
)";
}

std::string LitFragment() {
    // The lighting block goes first, as GLSL wants functions declared before main() calls them.
    // Alpha rises towards the silhouette: 0.3 with u_rimAlpha 0.5 stays 0.3 facing the camera and
    // becomes 0.8 edge-on.
    return std::string(kLighting) + R"(
in vec2 v_uv;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform float u_rimAlpha;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 albedo = texture(u_mainTex, v_uv) * u_color;
    o_color = vec4(Shade(albedo.rgb), clamp(albedo.a + u_rimAlpha * Grazing(), 0.0, 1.0));
}
)";
}

// The larger of mask and preview counts, not their sum: mask 0.2 with u_previewPower 0.3 shows
// 0.3. The mask is read at v_rawUv, so tiling the pattern does not move it.
std::string OverlayFragment() {
    return std::string(kLighting) + R"(
in vec2 v_uv;
in vec2 v_rawUv;
uniform sampler2D u_mainTex;
uniform sampler2D u_maskTex;
uniform vec4 u_color;
uniform float u_previewPower;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 pattern = texture(u_mainTex, v_uv) * u_color;
    float shown = max(texture(u_maskTex, v_rawUv).r, u_previewPower);
    o_color = vec4(Shade(pattern.rgb), pattern.a * shown);
}
)";
}

std::string UnlitFragment() {
    return R"(
in vec2 v_uv;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
layout(location = 0) out vec4 o_color;
void main() {
    o_color = texture(u_mainTex, v_uv) * u_color;
}
)";
}

// Vertices 0, 1 and 2 give corners (0, 0), (2, 0) and (0, 2), hence positions (-1, -1), (3, -1)
// and (-1, 3): one triangle covering the screen, without vertex attributes. Depth comes out as 1.
std::string BackgroundVertex() {
    return R"(
uniform vec4 u_textureTransform;
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner * u_textureTransform.xy + u_textureTransform.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0); // on the far plane: behind everything drawn
}
)";
}

std::string QuadVertex() {
    return R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
}

// Grey is mixed in after the vertex colour, and alpha is left alone. A u_desaturation of 0 keeps
// the colour, 1 removes it.
std::string QuadFragment() {
    return R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_mainTex;
uniform float u_desaturation;
uniform float u_alphaTexture;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 texel = texture(u_mainTex, v_uv);
    if (u_alphaTexture > 0.5) texel = vec4(1.0, 1.0, 1.0, texel.r); // white, as the alphas are kept
    vec4 color = texel * v_color;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    o_color = vec4(mix(color.rgb, vec3(grey), u_desaturation), color.a);
}
)";
}

} // namespace engine::shaders
