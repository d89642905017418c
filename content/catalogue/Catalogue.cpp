#include "content/catalogue/Catalogue.h"

#include "content/catalogue/AuthoredLevels.h"
#include "content/catalogue/Backgrounds.h"
#include "content/catalogue/ColorTables.h"
#include "content/catalogue/EyeTextures.h"
#include "game/gameplay/GameAssets.h"
#include "game/gameplay/Level.h"

namespace content {

namespace {
constexpr std::size_t kRandomLevelSlots = 12;
constexpr std::size_t kRandomLevelBackground = 1; // the sky: generated levels look alike on purpose
} // namespace

void BuildCatalogue(engine::World& world, Tandor::GameAssets& assets) {
    assets.SkinColors = MakeSkinColors();
    assets.HairColors = MakeHairColors();
    assets.TShirtColors = MakeTShirtColors();
    assets.EyesTexture = MakeEyeTextures();
    const auto backgrounds = MakeBackgroundMaterials();
    assets.levels = MakeAuthoredLevels(world, assets, backgrounds);
    // Its teeth are made by GenerateRandom at each load of a generated level.
    assets.randomLevel = std::make_shared<Tandor::Level>();
    assets.randomLevel->teeth.resize(kRandomLevelSlots);
    assets.randomLevel->m_backgroundMaterial = backgrounds[kRandomLevelBackground % backgrounds.size()];
}

} // namespace content
