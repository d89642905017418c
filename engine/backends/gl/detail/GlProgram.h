#pragma once
// A linked GLSL program of the renderer, compiled for the context's dialect: the same sources serve
// OpenGL 3.3 core ("#version 330 core") and OpenGL ES 3.0 ("#version 300 es", the web build); only
// the first lines differ. Needs the GL context current for its whole life.

#include <array>
#include <string>
#include <string_view>

namespace engine {

enum class GlDialect { Core33, Es30 };

// The uniforms the renderer's shaders use; a program that lacks one ignores it.
enum class ShaderUniform {
    Model,            // mat4, object to world
    NormalMatrix,     // mat3, object normals to world
    ViewProjection,   // mat4, world to clip space
    CameraPosition,   // vec3, world
    Color,            // vec4, the material's "_Color"
    TextureTransform, // vec4, main texture scale (xy) and offset (zw)
    Gloss,            // float 0..1, specular sharpness and strength
    RimAlpha,         // float, opacity added at grazing angles (the outline of a hint)
    PreviewPower,     // float 0..1, how much of the pattern shows where the mask is not yet white
    Desaturation,     // float 0..1, how far colours move toward their grey
    AlphaTexture,     // float, 1 when the main texture holds alphas alone (in its red channel)
    MainTex,          // sampler2D, unit 0
    MaskTex,          // sampler2D, unit 1
    Count
};

class GlProgram {
public:
    // Compiles and links; on failure logs the driver's message once and stays invalid.
    GlProgram(GlDialect dialect, std::string name, std::string_view vertexBody,
              std::string_view fragmentBody);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return m_program != 0; }
    void Use() const;
    // Location of a uniform in this program; -1 when the program has none (setting it is a no-op).
    int Location(ShaderUniform uniform) const { return m_locations[static_cast<std::size_t>(uniform)]; }
    const std::string& Name() const { return m_name; }
    unsigned Handle() const { return m_program; } // the GL program's name

    // The lines every shader of this dialect starts with.
    static std::string_view Preamble(GlDialect dialect);

private:
    std::string m_name;
    unsigned m_program = 0;
    std::array<int, static_cast<std::size_t>(ShaderUniform::Count)> m_locations{};
};

} // namespace engine
