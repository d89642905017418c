/*
 * At start, asks the platform's bug-reporting service for a client and configures defaults only if
 * there is none.
 */
#include "game/app/BugReportingConfigureOnly.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/BugReporting.h"

namespace Tandor {

void BugReportingConfigureOnly::OnStart() {
    auto& service = GetWorld().GetPlatform().GetBugReporting();
    if (!service.HasClient()) service.ConfigureWithDefaults();
}

} // namespace Tandor
