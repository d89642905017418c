#pragma once
// An ad provider that shows a rewarded video whenever asked and reports what the test tells it to,
// when it tells it to.

#include "engine/services/AdProvider.h"

#include <functional>
#include <string>
#include <utility>

namespace testing_support {

class ScriptedAds : public engine::AdProvider {
public:
    bool ShowRewardedVideo(std::function<void(engine::AdEvent)> report, const std::string& where) override {
        callback = std::move(report);
        location = where;
        ++requests;
        return true;
    }
    bool IsRewardedVideoAvailable() const override { return available; }
    void Answer(engine::AdEvent event) const {
        if (callback) callback(event);
    }

    bool available = false; // what the availability question answers
    std::function<void(engine::AdEvent)> callback;
    std::string location;
    int requests = 0;
};

} // namespace testing_support
