#pragma once
// Configures the bug-reporting service with its defaults at its first frame, unless a client exists.

#include "engine/core/Component.h"

namespace Tandor {

class BugReportingConfigureOnly : public engine::Component {
protected:
    void OnStart() override;
};

} // namespace Tandor
