/*
 * Stores a material's properties in maps by name. Getters look up without inserting, so the maps
 * list only what was set, and setters raise the version even when the value is the same.
 */
#include "engine/graphics/Material.h"

namespace engine {

// The members are listed by hand, so a new one must be added here or copies lose it. Trackable
// starts afresh instead of being copied. The version is carried over, so it cannot tell a copy
// from its source.
Material::Material(const Material& other)
    : Trackable(), name(other.name), mainTextureScale(other.mainTextureScale),
      mainTextureOffset(other.mainTextureOffset), transparent(other.transparent), m_shader(other.m_shader),
      m_textures(other.m_textures), m_colors(other.m_colors), m_floats(other.m_floats),
      m_version(other.m_version) {}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
    const auto it = m_textures.find(property);
    return it == m_textures.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
    // An empty pointer is erased, not stored, so HasTexture need only look for the key.
    if (texture)
        m_textures[property] = std::move(texture);
    else
        m_textures.erase(property);
    ++m_version;
}

bool Material::HasTexture(const std::string& property) const {
    return m_textures.contains(property);
}

Color Material::GetColor(const std::string& property) const {
    const auto it = m_colors.find(property);
    return it == m_colors.end() ? Color(1, 1, 1, 1) : it->second;
}

void Material::SetColor(const std::string& property, const Color& color) {
    m_colors[property] = color;
    ++m_version;
}

float Material::GetFloat(const std::string& property) const {
    const auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.f : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
    m_floats[property] = value;
    ++m_version;
}

} // namespace engine
