// Material properties, their change counter and copies.
#include "engine/graphics/Material.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Exercises a material as a set of named properties with a version counter that tells others when
// something changed. The tests read properties nobody set, run setters while following the
// counter, and copy a material to see what is shared and what is separate. Textures are held by
// shared pointer, so a copy refers to the same texture while its colours and numbers are its own.
TEST(MaterialTest, UnsetPropertiesReadAsDefaults) {
    const engine::Material material;
    EXPECT_EQ(material.Shader(), "Standard");
    EXPECT_EQ(material.GetColor("_Color"), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.f);
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
    EXPECT_FALSE(material.HasTexture("_MainTex"));
}

TEST(MaterialTest, EverySetterCountsAsAChange) {
    const auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Includes the shorthand setters and the removal of a texture, as these have to raise the
    // counter too.
    const std::function<void(engine::Material&)> setters[] = {
        [](engine::Material& m) { m.SetColor("_Color", engine::Color(1, 0, 0)); },
        [](engine::Material& m) { m.color(engine::Color(0, 1, 0)); },
        [](engine::Material& m) { m.SetFloat("_Blink", 0.5f); },
        [&](engine::Material& m) { m.SetTexture("_MaskTex", texture); },
        [&](engine::Material& m) { m.mainTexture(texture); },
        [](engine::Material& m) { m.SetTexture("_MaskTex", nullptr); },
    };
    engine::Material material;
    unsigned expected = material.Version();
    for (const auto& set : setters) {
        set(material);
        // The expected value grows by one per setter, so a setter that counts twice fails just
        // like one that doesn't count.
        EXPECT_EQ(material.Version(), ++expected);
    }
    // SetColor wrote red and the shorthand color wrote green later; green is read here because
    // both write the same property.
    EXPECT_EQ(material.GetColor("_Color"), engine::Color(0, 1, 0));
    EXPECT_EQ(material.GetFloat("_Blink"), 0.5f);
    EXPECT_EQ(material.mainTexture(), texture);
    EXPECT_FALSE(material.HasTexture("_MaskTex")) << "setting no texture unsets it";
    // Two textures were set and one was removed, so the entry itself must go rather than stay
    // behind as null.
    EXPECT_EQ(material.Textures().size(), 1u);
}

TEST(MaterialTest, CopyIsIndependentAndSharesTextures) {
    const auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Held by pointer so that the original can be destroyed below while its copy lives on.
    auto original = std::make_unique<engine::Material>("Unlit/Transparent");
    original->name = "tooth";
    original->mainTexture(texture);
    original->color(engine::Color(0.5f, 0.5f, 0.5f));
    original->SetFloat("_Blink", 1.f);
    original->mainTextureScale = {2, 2};
    original->mainTextureOffset = {0.5f, 0};
    original->transparent = true;

    engine::Material copy(*original);
    EXPECT_EQ(copy.name, "tooth");
    EXPECT_EQ(copy.Shader(), "Unlit/Transparent");
    EXPECT_EQ(copy.mainTexture(), texture) << "textures are shared, not duplicated";
    EXPECT_EQ(copy.color(), engine::Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(copy.GetFloat("_Blink"), 1.f);
    EXPECT_EQ(copy.mainTextureScale, glm::vec2(2, 2));
    EXPECT_EQ(copy.mainTextureOffset, glm::vec2(0.5f, 0));
    EXPECT_TRUE(copy.transparent) << "a private copy of a hint stays a hint";

    copy.color(engine::Color(1, 0, 0));
    copy.SetTexture("_MainTex", nullptr);
    EXPECT_EQ(original->color(), engine::Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(original->mainTexture(), texture);

    // A Ref reads as null once its object is gone. The copy must have an identity of its own, or
    // destroying the original would clear the Ref to the copy as well.
    const engine::Ref<engine::Material> toOriginal(original.get());
    const engine::Ref<engine::Material> toCopy(&copy);
    original.reset();
    EXPECT_EQ(toOriginal.Get(), nullptr);
    EXPECT_EQ(toCopy.Get(), &copy) << "the copy has a life of its own";
}

} // namespace
