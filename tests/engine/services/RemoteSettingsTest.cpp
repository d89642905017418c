// Remote settings: typed answers with fallbacks, and the "updated" event.
#include "engine/services/RemoteSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests typed lookups in settings filled from JSON, and the event raised when new values arrive.
// SetUp subscribes its counter before it applies the values, so each test begins with updates at
// 1. A lookup returns the caller's fallback when the key is absent or the value has an unsuitable
// type. An accepted Apply swaps the whole set and raises the event; a refused one does neither.
class RemoteSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        settings.updated.Add([this] { ++updates; });
        settings.Apply(nlohmann::json::parse(R"({
            "count": 12, "negative": -7, "huge": 9999999999, "ratio": 0.25, "whole": 3.0,
            "flag": true, "name": "spring sale", "nothing": null
        })"));
    }

    engine::RemoteSettings settings;
    int updates = 0;
};

TEST_F(RemoteSettingsTest, AnswersFallbacksUntilValuesArrive) {
    // A fresh object is needed because the fixture's own settings already hold ratio, flag and
    // name.
    engine::RemoteSettings fresh;
    EXPECT_FALSE(fresh.HasKey("OfflineEarningNotificationTime"));
    EXPECT_EQ(fresh.GetInt("OfflineEarningNotificationTime", 48), 48);
    EXPECT_EQ(fresh.GetFloat("ratio", 0.5f), 0.5f);
    EXPECT_TRUE(fresh.GetBool("flag", true));
    EXPECT_EQ(fresh.GetString("name", "none"), "none");
}

TEST_F(RemoteSettingsTest, EachGetAnswersOnlyItsOwnType) {
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        bool asBool;
        const char* asString;
    };
    // Fallbacks: int -1, float -1, bool false, string "-".
    const Case cases[] = {
        {"count", 12, 12.f, false, "-"},        {"negative", -7, -7.f, false, "-"},
        {"huge", -1, 9999999999.f, false, "-"}, // beyond int: the fallback, not a wrapped value
        {"ratio", -1, 0.25f, false, "-"},       {"whole", -1, 3.f, false, "-"},
        {"flag", -1, -1.f, true, "-"},          {"name", -1, -1.f, false, "spring sale"},
        {"nothing", -1, -1.f, false, "-"},      {"absent", -1, -1.f, false, "-"},
    };
    // Whole numbers also answer GetFloat, but not the reverse: 3.0 is parsed as a floating-point
    // value, so GetInt gives -1 even though nothing would be lost. A null value behaves like an
    // absent key in all four lookups.
    for (const Case& c : cases) {
        EXPECT_EQ(settings.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(settings.GetFloat(c.key, -1.f), c.asFloat) << c.key;
        EXPECT_EQ(settings.GetBool(c.key, false), c.asBool) << c.key;
        EXPECT_EQ(settings.GetString(c.key, "-"), c.asString) << c.key;
    }
}

TEST_F(RemoteSettingsTest, ApplyReplacesEverythingAndRaisesUpdated) {
    EXPECT_EQ(updates, 1);
    // The JSON library reads a list of pairs that start with a string as an object, so this is
    // {"count": 3}.
    settings.Apply({{"count", 3}});
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(settings.GetInt("count", 0), 3);
    EXPECT_FALSE(settings.HasKey("name")) << "the new values replace the old ones";
}

TEST_F(RemoteSettingsTest, RefusesAnythingButAnObject) {
    // An array, a number and null are all refused without an event, so the counter stays at the 1
    // from SetUp.
    for (const auto& bad : {nlohmann::json::array({1, 2}), nlohmann::json(5), nlohmann::json()}) {
        settings.Apply(bad);
        EXPECT_EQ(updates, 1) << bad.dump();
        EXPECT_EQ(settings.GetInt("count", 0), 12) << "the values stay";
    }
}

} // namespace
