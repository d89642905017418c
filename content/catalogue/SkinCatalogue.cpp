#include "content/catalogue/SkinCatalogue.h"

#include "content/catalogue/PrintMotifs.h"
#include "content/paint/ParallelFor.h"

#include <glm/vec3.hpp>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace content {

namespace {

using Rarity = Tandor::Skin::Rarity;

constexpr int kTextureSize = 128;
constexpr int kSkinsPerRarity = 9;

struct Design {
    const char* name;
    Color preview; // commons: the colour the shop shows the pattern in
    std::function<void(paint::Canvas&)> draw;
};

constexpr Color kWhite{1.f, 1.f, 1.f}, kLight{0.86f, 0.86f, 0.88f}, kMid{0.72f, 0.72f, 0.75f};

paint::Canvas::Shader Flat(Color c) {
    return [c](glm::vec2) { return c; };
}

// Light on white: whatever colour the patient's T-shirt takes, the pattern reads as a darker shade.
std::array<Design, kSkinsPerRarity> CommonDesigns() {
    return {{
        {"Classic",
         {0.26f, 0.56f, 0.96f},
         [](paint::Canvas& c) {
             Trims(c, Flat(kMid));
             c.Paint(paint::Box({0.68f, 0.7f}, {0.07f, 0.08f}, 0.015f), kLight);
         }},
        {"Breton", {0.20f, 0.40f, 0.85f}, [](paint::Canvas& c) { Stripes(c, kLight, 0.125f, 0.05f); }},
        {"Dots", {0.96f, 0.30f, 0.33f}, [](paint::Canvas& c) { Dots(c, kLight, 0.16f, 0.035f); }},
        {"Star",
         {1.00f, 0.72f, 0.18f},
         [](paint::Canvas& c) {
             c.Paint(paint::Star({0.5f, 0.55f}, 0.26f, 0.11f, 5), kLight);
             Trims(c, Flat(kLight));
         }},
        {"Heart",
         {0.98f, 0.42f, 0.70f},
         [](paint::Canvas& c) {
             c.Paint(paint::Heart({0.5f, 0.56f}, 0.36f), kLight);
         }},
        {"Pinstripe", {0.36f, 0.82f, 0.42f}, [](paint::Canvas& c) { Stripes(c, kLight, 0.1f, 0.02f, true); }},
        {"Smiley",
         {1.00f, 0.58f, 0.18f},
         [](paint::Canvas& c) {
             Smiley(c, kLight, kMid, {0.5f, 0.55f}, 0.22f);
         }},
        {"Zigzag",
         {0.62f, 0.40f, 0.92f},
         [](paint::Canvas& c) {
             ZigzagBand(c, kLight, 0.5f, 0.1f, 8);
             Trims(c, Flat(kLight));
         }},
        {"Sporty",
         {0.18f, 0.78f, 0.76f},
         [](paint::Canvas& c) {
             c.Paint(Band(0.08f, 0.16f, true), kLight);
             c.Paint(Band(0.84f, 0.92f, true), kLight);
             Trims(c, Flat(kMid));
         }},
    }};
}

std::array<Design, kSkinsPerRarity> RareDesigns() {
    return {{
        {"Starry",
         {},
         [](paint::Canvas& c) {
             c.Fill(EasedGradient({0.08f, 0.12f, 0.38f}, {0.16f, 0.24f, 0.60f}));
             Sparkles(c, kWhite, 40, 3);
             c.Paint(paint::Star({0.5f, 0.56f}, 0.24f, 0.1f, 5), Color(1.f, 0.84f, 0.25f));
         }},
        {"Bolt",
         {},
         [](paint::Canvas& c) {
             c.Fill(Flat({0.12f, 0.12f, 0.14f}));
             Bolt(c, Flat({1.f, 0.86f, 0.2f}), {0.5f, 0.55f}, 0.62f);
             Trims(c, Flat({1.f, 0.86f, 0.2f}));
         }},
        {"ToothClub",
         {},
         [](paint::Canvas& c) {
             c.Fill(Flat({0.12f, 0.68f, 0.68f}));
             ToothBadge(c, {0.05f, 0.42f, 0.46f}, kWhite, {0.5f, 0.56f}, 0.5f);
         }},
        {"Rainbow",
         {},
         [](paint::Canvas& c) {
             c.Fill(Flat(kWhite));
             const Color bands[6]{{0.95f, 0.25f, 0.3f}, {1.f, 0.58f, 0.15f},   {1.f, 0.88f, 0.2f},
                                  {0.35f, 0.8f, 0.4f},  {0.25f, 0.55f, 0.95f}, {0.6f, 0.38f, 0.9f}};
             for (int i = 0; i < 6; ++i)
                 c.Paint(Band(0.7f - 0.06f * static_cast<float>(i + 1), 0.7f - 0.06f * static_cast<float>(i)),
                         bands[i]);
         }},
        {"Racer",
         {},
         [](paint::Canvas& c) {
             c.Fill(Flat({0.90f, 0.16f, 0.18f}));
             for (int row = 0; row < 2; ++row)
                 for (int i = 0; i < 10; ++i)
                     if ((i + row) % 2 == 0)
                         c.Paint(paint::Box({0.05f + 0.1f * static_cast<float>(i),
                                             0.5f + 0.1f * static_cast<float>(row)},
                                            {0.05f, 0.05f}),
                                 kWhite);
             c.Paint(Band(0.43f, 0.45f), kWhite);
             c.Paint(Band(0.65f, 0.67f), kWhite);
         }},
        {"Sweetheart",
         {},
         [](paint::Canvas& c) {
             c.Fill(Flat({1.f, 0.72f, 0.82f}));
             for (int row = 0; row < 5; ++row)
                 for (int i = 0; i < 5; ++i)
                     c.Paint(paint::Heart(
                                 {(static_cast<float>(i) + 0.25f + 0.5f * static_cast<float>(row % 2)) / 5.f,
                                  (static_cast<float>(row) + 0.5f) / 5.f},
                                 0.1f),
                             Color(0.92f, 0.2f, 0.38f));
         }},
        {"Sunset",
         {},
         [](paint::Canvas& c) {
             c.Fill(EasedGradient({0.55f, 0.25f, 0.62f}, {1.f, 0.62f, 0.3f}));
             c.Paint(paint::Circle({0.5f, 0.52f}, 0.22f),
                     EasedGradient({1.f, 0.45f, 0.3f}, {1.f, 0.9f, 0.4f}));
             for (int i = 0; i < 3; ++i)
                 c.Paint(Band(0.36f + 0.06f * static_cast<float>(i), 0.38f + 0.06f * static_cast<float>(i)),
                         Color(0.55f, 0.25f, 0.62f));
             Waves(c, {0.25f, 0.22f, 0.55f}, 0.26f, 0.02f, 0.f);
         }},
        {"Jersey",
         {},
         [](paint::Canvas& c) {
             c.Fill(Flat({0.15f, 0.35f, 0.85f}));
             Seven(c, kWhite, {0.5f, 0.52f}, 0.5f);
             Trims(c, Flat(kWhite));
             c.Paint(Band(0.88f, 0.9f), kWhite);
         }},
        {"Bubbles",
         {},
         [](paint::Canvas& c) {
             c.Fill(EasedGradient({0.45f, 0.85f, 0.75f}, {0.75f, 0.97f, 0.92f}));
             const glm::vec3 bubbles[7]{{0.3f, 0.3f, 0.1f},    {0.62f, 0.42f, 0.14f}, {0.4f, 0.68f, 0.08f},
                                        {0.74f, 0.74f, 0.06f}, {0.18f, 0.62f, 0.05f}, {0.52f, 0.18f, 0.06f},
                                        {0.82f, 0.2f, 0.04f}};
             for (const glm::vec3& b : bubbles) {
                 c.Paint(paint::Ring({b.x, b.y}, b.z, 0.012f), kWhite);
                 c.Paint(paint::Circle(glm::vec2(b.x, b.y) + glm::vec2(-0.35f, 0.35f) * b.z, 0.22f * b.z),
                         kWhite);
             }
         }},
    }};
}

std::array<Design, kSkinsPerRarity> EpicDesigns() {
    const Color kGlitter{1.f, 0.97f, 0.85f};
    return {{
        {"Galaxy",
         {},
         [=](paint::Canvas& c) {
             c.Fill(EasedGradient({0.10f, 0.05f, 0.30f}, {0.42f, 0.12f, 0.55f}));
             c.Paint(paint::Circle({0.5f, 0.56f}, 0.3f), Color(0.8f, 0.5f, 1.f, 0.18f));
             Sparkles(c, kGlitter, 70, 17);
             c.Paint(paint::Star({0.5f, 0.56f}, 0.2f, 0.05f, 4), kWhite);
         }},
        {"Royal",
         {},
         [=](paint::Canvas& c) {
             c.Fill(Flat({0.08f, 0.07f, 0.10f}));
             Crown(c, Gold(), {0.85f, 0.12f, 0.25f}, {0.5f, 0.55f}, 0.55f);
             Trims(c, Gold());
             Sparkles(c, kGlitter, 24, 29);
         }},
        {"Hologram",
         {},
         [=](paint::Canvas& c) {
             c.Fill([](glm::vec2 uv) {
                 const float t = 6.28f * (uv.x * 0.8f + uv.y * 0.6f);
                 return Color(0.75f + 0.25f * std::sin(t), 0.75f + 0.25f * std::sin(t + 2.1f),
                              0.75f + 0.25f * std::sin(t + 4.2f));
             });
             Sparkles(c, kWhite, 40, 31);
         }},
        {"Inferno",
         {},
         [=](paint::Canvas& c) {
             c.Fill(Flat({0.10f, 0.08f, 0.08f}));
             Flames(c);
             Trims(c, Gold());
         }},
        {"Diamond",
         {},
         [=](paint::Canvas& c) {
             c.Fill(EasedGradient({0.05f, 0.12f, 0.35f}, {0.12f, 0.28f, 0.62f}));
             Gem(c, {0.5f, 0.56f}, 0.6f);
             Sparkles(c, kWhite, 30, 37);
             Trims(c, Flat({0.85f, 0.88f, 0.95f}));
         }},
        {"GoldenTooth",
         {},
         [=](paint::Canvas& c) {
             c.Fill(Flat({0.45f, 0.06f, 0.16f}));
             c.Paint(paint::Ring({0.5f, 0.56f}, 0.3f, 0.025f), Gold());
             ToothBadge(c, {0.45f, 0.06f, 0.16f}, {1.f, 0.84f, 0.36f}, {0.5f, 0.56f}, 0.48f);
             Sparkles(c, kGlitter, 20, 41);
         }},
        {"Neon",
         {},
         [=](paint::Canvas& c) {
             c.Fill(Flat({0.10f, 0.06f, 0.16f}));
             NeonHeart(c, {1.f, 0.25f, 0.7f}, {0.5f, 0.55f}, 0.42f);
             Sparkles(c, Color(0.6f, 0.9f, 1.f), 16, 43);
         }},
        {"Ocean",
         {},
         [=](paint::Canvas& c) {
             c.Fill(EasedGradient({0.02f, 0.25f, 0.55f}, {0.35f, 0.8f, 0.95f}));
             Waves(c, {0.05f, 0.45f, 0.8f}, 0.45f, 0.03f, 0.f);
             Waves(c, {0.03f, 0.32f, 0.65f}, 0.3f, 0.03f, 1.5f);
             Waves(c, {0.02f, 0.22f, 0.5f}, 0.15f, 0.025f, 3.f);
             c.Paint(paint::Circle({0.72f, 0.78f}, 0.08f), Color(1.f, 0.95f, 0.7f));
         }},
        {"Thunder",
         {},
         [=](paint::Canvas& c) {
             c.Fill(EasedGradient({0.10f, 0.16f, 0.55f}, {0.22f, 0.38f, 0.85f}));
             c.Paint(paint::Circle({0.5f, 0.55f}, 0.32f), Color(1.f, 0.9f, 0.4f, 0.15f));
             Bolt(c, Gold(), {0.5f, 0.55f}, 0.62f);
             Sparkles(c, kGlitter, 36, 47);
             Trims(c, Gold());
         }},
    }};
}

// Each rarity is shinier than the last.
float SheenOf(Rarity rarity) {
    switch (rarity) {
    case Rarity::COMMON:
        return 0.f;
    case Rarity::RARE:
        return 0.18f;
    case Rarity::EPIC:
        return 0.45f;
    }
    return 0.f;
}

const char* PrefixOf(Rarity rarity) {
    switch (rarity) {
    case Rarity::COMMON:
        return "common";
    case Rarity::RARE:
        return "rare";
    case Rarity::EPIC:
        return "epic";
    }
    return "skin";
}

std::shared_ptr<engine::Texture2D> Tinted(const engine::Texture2D& texture, Color tint, std::string name) {
    auto tinted = std::make_shared<engine::Texture2D>(texture);
    tinted->name = std::move(name);
    for (engine::Color32& p : tinted->Pixels()) {
        const Color c(p);
        p = engine::Color32(Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a));
    }
    tinted->Apply();
    return tinted;
}

} // namespace

std::vector<std::shared_ptr<Tandor::Skin>> MakeSkins(Rarity rarity) {
    const auto designs = rarity == Rarity::COMMON ? CommonDesigns()
                         : rarity == Rarity::RARE ? RareDesigns()
                                                  : EpicDesigns();
    std::vector<std::shared_ptr<Tandor::Skin>> skins(designs.size());
    paint::ParallelFor(static_cast<int>(designs.size()), [&](int index) {
        const Design& design = designs[static_cast<std::size_t>(index)];
        const std::string name = std::string(PrefixOf(rarity)) + "-" + design.name;
        paint::Canvas canvas(kTextureSize, kTextureSize, kTextureSize); // texture coordinates
        canvas.Fill(Flat(kWhite));
        design.draw(canvas);
        if (SheenOf(rarity) > 0) Sheen(canvas, SheenOf(rarity));
        auto texture = canvas.Texture(name);
        auto preview =
            rarity == Rarity::COMMON ? Tinted(*texture, design.preview, name + "-preview") : texture;
        // Only ever drawn: their pixels go once they are on the GPU.
        texture->readable = false;
        preview->readable = false;
        skins[static_cast<std::size_t>(index)] =
            std::make_shared<Tandor::Skin>(name, rarity, std::move(texture), std::move(preview));
    });
    return skins;
}

} // namespace content
