/*
 * Turns two shader bodies into one linked GL program: the dialect's first lines go before each
 * body, both are compiled and linked, and the uniform locations are looked up once so that
 * Location() is a plain array read. A failed compile or link is logged with the driver's text and
 * leaves the handle at 0, which Valid() reports. Construction that succeeds leaves the program
 * current, since its sampler units are set there.
 */
#include "engine/backends/gl/detail/GlProgram.h"

#include "engine/core/Log.h"

#include "engine/backends/gl/detail/GlApi.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The names must stand in the order of ShaderUniform, because a name's index is its enum value:
// AlphaTexture is 10, and so is the index of "u_alphaTexture".
constexpr std::array<const char*, static_cast<std::size_t>(ShaderUniform::Count)> kUniformNames{
    "u_model",        "u_normalMatrix",     "u_viewProjection", "u_cameraPosition",
    "u_color",        "u_textureTransform", "u_gloss",          "u_rimAlpha",
    "u_previewPower", "u_desaturation",     "u_alphaTexture",   "u_mainTex",
    "u_maskTex"};

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character is kept, so the text is a terminated, empty string when the
    // driver reports a length of 0.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// 0 on failure, after logging why.
GLuint Compile(GLenum stage, GlDialect dialect, const std::string& name, std::string_view body) {
    // GLSL wants the #version line first, hence the preamble before the body. GL copies the text
    // in glShaderSource, so this string need not outlive the call.
    const std::string source = std::string(GlProgram::Preamble(dialect)) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    Log::Error("Renderer: the " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " shader of \"" + name + "\" does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

} // namespace

std::string_view GlProgram::Preamble(GlDialect dialect) {
    return dialect == GlDialect::Es30 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                      : "#version 330 core\n";
}

GlProgram::GlProgram(GlDialect dialect, std::string name, std::string_view vertexBody,
                     std::string_view fragmentBody)
    : m_name(std::move(name)) {
    // Location 0 is a valid one, so the zeros of the member initialiser will not do: a program
    // that failed must answer -1 for its uniforms.
    m_locations.fill(-1);
    // Both stages are compiled before either result is tested, so one run logs the errors of both.
    const GLuint vertex = Compile(GL_VERTEX_SHADER, dialect, m_name, vertexBody);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, dialect, m_name, fragmentBody);
    if (vertex && fragment) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) {
            m_program = program;
        } else {
            Log::Error("Renderer: the shaders of \"" + m_name + "\" do not link: " + InfoLog(program, true));
            glDeleteProgram(program);
        }
    }
    // A shader attached to a program is only marked for deletion here and goes away with the
    // program.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!m_program) return;
    for (std::size_t i = 0; i < kUniformNames.size(); ++i)
        m_locations[i] = glGetUniformLocation(m_program, kUniformNames[i]);
    // Samplers sit on fixed texture units.
    glUseProgram(m_program);
    if (const int mainTex = Location(ShaderUniform::MainTex); mainTex >= 0) glUniform1i(mainTex, 0);
    if (const int maskTex = Location(ShaderUniform::MaskTex); maskTex >= 0) glUniform1i(maskTex, 1);
}

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

void GlProgram::Use() const {
    glUseProgram(m_program);
}

} // namespace engine
