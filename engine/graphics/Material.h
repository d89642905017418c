#pragma once
// A material: a shader name and named properties (textures, colours, floats). "_MainTex" is the main
// texture, with its scale (tiling) and offset; "_Color" is the main colour. Copying a material copies
// its properties (the textures themselves are shared) into a new thing of its own.

#include "engine/core/Ref.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Texture2D.h"

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine {

class Material : public Trackable {
public:
    explicit Material(std::string shader = "Standard") : m_shader(std::move(shader)) {}
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;
    const std::string& Shader() const { return m_shader; }

    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;         // none when unset
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture); // none unsets it
    bool HasTexture(const std::string& property) const;                               // a texture is set
    Color GetColor(const std::string& property) const;                                // white when unset
    void SetColor(const std::string& property, const Color& color);
    float GetFloat(const std::string& property) const; // 0 when unset
    void SetFloat(const std::string& property, float value);

    // The main texture and colour ("_MainTex", "_Color").
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color color() const { return GetColor("_Color"); }
    void color(const Color& value) { SetColor("_Color", value); }
    // Read at every draw, not counted by Version().
    glm::vec2 mainTextureScale{1.f, 1.f};
    glm::vec2 mainTextureOffset{0.f, 0.f};
    // Drawn after every opaque thing, blended by its alpha and without depth writes (hints, glass).
    bool transparent = false;

    unsigned Version() const { return m_version; } // counts Set* calls (the renderer's cue)

    // Every property set, for the renderer to bind.
    const std::map<std::string, std::shared_ptr<Texture2D>>& Textures() const { return m_textures; }
    const std::map<std::string, Color>& Colors() const { return m_colors; }
    const std::map<std::string, float>& Floats() const { return m_floats; }

private:
    std::string m_shader;
    std::map<std::string, std::shared_ptr<Texture2D>> m_textures;
    std::map<std::string, Color> m_colors;
    std::map<std::string, float> m_floats;
    unsigned m_version = 0;
};

} // namespace engine
