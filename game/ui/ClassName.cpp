#include "game/ui/ClassName.h"

#include <cxxabi.h> // demangling of type names; the GNU and LLVM runtimes both provide it

#include <cstdlib>
#include <memory>

namespace Tandor::UI {

std::string ClassName(std::type_index type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cut the namespaces, never inside template arguments.
    const std::size_t arguments = name.find('<');
    const std::size_t scope = name.rfind("::", arguments);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

} // namespace Tandor::UI
