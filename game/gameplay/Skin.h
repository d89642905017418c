#pragma once
// A collectible look for the patient: its texture, its picture for the shop and its rarity.
// A skin is addressed by (rarity, index in the catalogue array of that rarity).

#include "engine/graphics/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tandor {

class Skin {
public:
    enum class Rarity : std::int32_t { COMMON = 0, RARE = 1, EPIC = 2 };

    Skin(std::string name, Rarity rarity, std::shared_ptr<engine::Texture2D> texture,
         std::shared_ptr<engine::Texture2D> preview)
        : m_name(std::move(name)), m_skinPreview(std::move(preview)), m_skinTexture(std::move(texture)),
          m_rarity(rarity) {}

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<engine::Texture2D>& SkinPreview() const { return m_skinPreview; }
    const std::shared_ptr<engine::Texture2D>& SkinTexture() const { return m_skinTexture; }
    Rarity SkinRarity() const { return m_rarity; }

private:
    std::string m_name;
    std::shared_ptr<engine::Texture2D> m_skinPreview;
    std::shared_ptr<engine::Texture2D> m_skinTexture;
    Rarity m_rarity;
};

} // namespace Tandor
