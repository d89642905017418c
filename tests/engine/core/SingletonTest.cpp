#include "engine/core/Singleton.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

struct Director : Singleton<Director> {};

TEST(SingletonTest, SecondCopyDestroysItsWholeObjectAndInstanceReadsNoneAfterDestruction) {
    testing_support::HeadlessWorld w;
    auto& first = w.Create("first").AddComponent<Director>();
    auto& secondObject = w.Create("second");
    secondObject.AddComponent<Director>();
    engine::Ref<engine::Object> second(secondObject);
    EXPECT_EQ(Director::Instance(), &first);
    w.Step();
    EXPECT_FALSE(second) << "the duplicate's object is destroyed at the end of the frame";
    EXPECT_EQ(Director::Instance(), &first);

    w.world->DestroyImmediate(first.GetObject());
    EXPECT_EQ(Director::Instance(), nullptr);
    auto& third = w.Create("third").AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), &third);
}

} // namespace
