#pragma once
// Readable class names for the UI manager's messages.

#include <string>
#include <typeindex>

namespace Tandor::UI {

// The class's own name, without its namespaces ("MainPanel" for Tandor::...::MainPanel).
std::string ClassName(std::type_index type);

} // namespace Tandor::UI
