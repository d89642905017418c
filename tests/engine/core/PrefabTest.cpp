// Templates stay inert; instances are deep copies whose inner references point at the copies.
#include "engine/core/Cloneable.h"
#include "engine/core/World.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

struct Counted : engine::Cloneable<Counted> {
    int value = 0;
    int created = 0;
    engine::Ref<Counted> partner;        // another component of the same prefab
    engine::Ref<engine::Object> outside; // something outside the prefab: kept as it is
    void OnCreate() override { ++created; }
    void RemapReferences(const engine::CloneMap& map) override { partner = map.Remap(partner); }
};

struct NotCloneable : engine::Component {};

TEST(PrefabTest, InstanceCopiesTheTreeAndRemapsInnerReferences) {
    testing_support::HeadlessWorld w;
    auto& outside = w.Create("outside");
    auto& prefab = w.world->CreatePrefab("tooth");
    prefab.SetTag("teeth");
    prefab.GetTransform().localPosition = {1, 2, 3};
    auto& a = prefab.AddComponent<Counted>();
    a.value = 7;
    auto& child = prefab.CreateChild("cavity");
    auto& b = child.AddComponent<Counted>();
    a.partner = &b;
    a.outside = &outside;
    prefab.AddComponent<NotCloneable>();
    w.Step();
    EXPECT_FALSE(prefab.ActiveInHierarchy());
    EXPECT_EQ(a.created, 0) << "a template is never created";

    auto& mouth = w.Create("mouth");
    engine::Object& copy = w.world->Instantiate(prefab, &mouth);
    EXPECT_EQ(copy.Parent(), &mouth);
    EXPECT_EQ(copy.Tag(), "teeth");
    EXPECT_EQ(copy.GetTransform().localPosition, glm::vec3(1, 2, 3));
    auto* copyA = copy.GetComponent<Counted>();
    ASSERT_NE(copyA, nullptr);
    EXPECT_EQ(copyA->value, 7);
    EXPECT_EQ(copyA->created, 1);
    ASSERT_NE(copy.FindChild("cavity"), nullptr);
    EXPECT_EQ(copyA->partner.Get(), copy.FindChild("cavity")->GetComponent<Counted>());
    EXPECT_EQ(copyA->outside.Get(), &outside);
    EXPECT_EQ(copy.GetComponent<NotCloneable>(), nullptr);
    EXPECT_EQ(a.partner.Get(), &b) << "the template is untouched";

    w.world->DestroyImmediate(copy);
    EXPECT_NE(prefab.GetComponent<Counted>(), nullptr);
}

TEST(PrefabTest, PrefabCopyIsAnInertTemplateOfItsOwn) {
    testing_support::HeadlessWorld w;
    auto& prefab = w.world->CreatePrefab("tooth");
    auto& a = prefab.AddComponent<Counted>();
    a.value = 7;
    a.partner = &prefab.CreateChild("cavity").AddComponent<Counted>();

    engine::Object& variant = w.world->InstantiatePrefab(prefab);
    auto* variantA = variant.GetComponent<Counted>();
    ASSERT_NE(variantA, nullptr);
    variantA->value = 9;
    w.Step();
    EXPECT_FALSE(variant.ActiveInHierarchy());
    EXPECT_EQ(variant.Parent(), nullptr);
    EXPECT_EQ(variantA->created, 0) << "a derived template is never created either";
    EXPECT_EQ(variantA->partner.Get(), variant.FindChild("cavity")->GetComponent<Counted>());
    EXPECT_EQ(a.value, 7) << "the original keeps its settings";
    EXPECT_EQ(w.world->ActiveScene().RootCount(), 0u) << "nothing lands in the scene";

    engine::Object& instance = w.world->Instantiate(variant);
    EXPECT_TRUE(instance.ActiveInHierarchy());
    EXPECT_EQ(instance.GetComponent<Counted>()->value, 9);
    EXPECT_EQ(instance.GetComponent<Counted>()->created, 1);
}

} // namespace
