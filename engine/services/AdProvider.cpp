/*
 * Refuses a rewarded-video request and drops its callback uncalled.
 */
#include "engine/services/AdProvider.h"

namespace engine {

bool AdProvider::ShowRewardedVideo(std::function<void(AdEvent)>, const std::string&) {
    return false;
}

} // namespace engine
