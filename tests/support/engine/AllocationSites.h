#pragma once
// Which part of the project made each counted allocation: the innermost frame of its stack, inlined
// frames included, whose source file lies in one of the project's folders. An engine call that
// creates what its caller asks for (an object, a component, a coroutine) is the caller's doing: what
// the engine allocates inside it is charged to the frame that made the call. The sanitizers'
// symbolizer reads the frames from the debug information, so internal functions and lambdas are
// found too; without it (an unsanitized build) nothing can be attributed.

#include "support/engine/AllocationCounter.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

enum class CodeLayer { Engine, Game, Content, Main, Tests, Outside }; // Outside: no frame of ours

class AllocationSites {
public:
    static bool CanAttribute(); // the symbolizer is linked in

    // `creators`: the creating engine calls by their qualified names or the beginnings of them, such
    // as "engine::World::Instantiate".
    AllocationSites(std::span<const Allocation> allocations, std::span<const std::string_view> creators);

    std::size_t Count(CodeLayer layer) const;
    // The layer's sites, most allocations first: how many, where, and the project's frames of one
    // of their stacks, innermost first.
    std::string Describe(CodeLayer layer) const;

private:
    struct Site {
        CodeLayer layer = CodeLayer::Outside;
        std::string where; // the charged frame: its function and source line
        std::size_t count = 0;
        std::size_t bytes = 0;
        std::vector<std::string> stack; // the project's frames, innermost first
    };

    std::map<std::string, Site> m_sites; // by where
};

} // namespace testing_support
