#include "support/engine/AllocationSites.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

// The sanitizers' runtime defines it; weak, so that an unsanitized build links and reads it as none.
extern "C" void __sanitizer_symbolize_pc(void* pc, const char* format, char* out, std::size_t size)
    __attribute__((weak));

namespace testing_support {
namespace {

struct Frame {
    CodeLayer layer = CodeLayer::Outside;
    std::string function;
    std::string location; // the source file from the project's folder, and the line
};

// By the top folder of a path from the project's: none for one outside ("..") or in build/.
CodeLayer LayerOf(const std::filesystem::path& relative) {
    static const std::pair<const char*, CodeLayer> kFolders[] = {
        {"engine", CodeLayer::Engine}, {"game", CodeLayer::Game},   {"content", CodeLayer::Content},
        {"main", CodeLayer::Main},     {"tests", CodeLayer::Tests},
    };
    const auto top = relative.begin();
    if (top == relative.end()) return CodeLayer::Outside;
    for (const auto& [folder, layer] : kFolders)
        if (*top == folder) return layer;
    return CodeLayer::Outside;
}

// The frames at a return address, the innermost inlined one first.
std::vector<Frame> Symbolize(void* returnAddress) {
    std::array<char, 16384> out{};
    __sanitizer_symbolize_pc(returnAddress, "%s\t%l\t%f", out.data(), out.size());
    std::vector<Frame> frames;
    // One entry per frame, each ended by a zero; an empty entry ends them.
    for (const char* entry = out.data(); *entry; entry += std::char_traits<char>::length(entry) + 1) {
        std::istringstream fields(entry);
        std::string file, line, function;
        std::getline(fields, file, '\t');
        std::getline(fields, line, '\t');
        std::getline(fields, function);
        // Headers are reached through each layer's include folder of links: follow them home.
        std::error_code unresolved;
        std::filesystem::path source = std::filesystem::weakly_canonical(file, unresolved);
        if (unresolved) source = std::filesystem::path(file).lexically_normal();
        static const std::filesystem::path root = std::filesystem::weakly_canonical(DENTIST_SOURCE_DIR);
        const auto relative = source.lexically_relative(root);
        frames.push_back({LayerOf(relative), function, relative.string() + ":" + line});
    }
    return frames;
}

std::string Name(const Frame& frame) {
    return frame.function + " (" + frame.location + ")";
}

// The frames of each return address, each symbolized once.
class Symbols {
public:
    const std::vector<Frame>& At(void* returnAddress) {
        auto known = m_frames.find(returnAddress);
        if (known == m_frames.end()) known = m_frames.emplace(returnAddress, Symbolize(returnAddress)).first;
        return known->second;
    }

private:
    std::map<void*, std::vector<Frame>> m_frames;
};

// The qualified name begins the function's, or its part after a template's return type.
bool Creates(const Frame& frame, std::span<const std::string_view> creators) {
    if (frame.layer != CodeLayer::Engine) return false;
    const std::string_view function = frame.function;
    return std::any_of(creators.begin(), creators.end(), [&](std::string_view name) {
        for (auto at = function.find(name); at != std::string_view::npos; at = function.find(name, at + 1))
            if (at == 0 || function[at - 1] == ' ') return true;
        return false;
    });
}

} // namespace

bool AllocationSites::CanAttribute() {
    return __sanitizer_symbolize_pc != nullptr;
}

AllocationSites::AllocationSites(std::span<const Allocation> allocations,
                                 std::span<const std::string_view> creators) {
    constexpr std::size_t kStackShown = 12;
    Symbols symbols;
    for (const Allocation& allocation : allocations) {
        const Frame* charged = nullptr;
        std::vector<std::string> stack; // the project's frames
        bool inCounter = true;          // the frames up to operator new are the counter's own
        for (int i = 0; i < allocation.depth; ++i) {
            for (const Frame& frame : symbols.At(allocation.stack[static_cast<std::size_t>(i)])) {
                if (inCounter) {
                    inCounter = !frame.function.starts_with("operator new");
                    continue;
                }
                if (frame.layer == CodeLayer::Outside) continue;
                if (stack.size() < kStackShown) stack.push_back(Name(frame));
                if (Creates(frame, creators)) {
                    // A hook of the caller's code run by the creation keeps what it allocated.
                    if (!charged || charged->layer == CodeLayer::Engine) charged = nullptr;
                    continue;
                }
                if (!charged) charged = &frame;
            }
        }
        const Frame outside{CodeLayer::Outside, "(no frame of the project)", ""};
        const Frame& at = charged ? *charged : outside;
        Site& site = m_sites[Name(at)];
        if (site.count == 0) site = Site{at.layer, Name(at), 0, 0, std::move(stack)};
        ++site.count;
        site.bytes += allocation.bytes;
    }
}

std::size_t AllocationSites::Count(CodeLayer layer) const {
    std::size_t count = 0;
    for (const auto& [key, site] : m_sites)
        if (site.layer == layer) count += site.count;
    return count;
}

std::string AllocationSites::Describe(CodeLayer layer) const {
    std::vector<const Site*> sites;
    for (const auto& [key, site] : m_sites)
        if (site.layer == layer) sites.push_back(&site);
    std::stable_sort(sites.begin(), sites.end(),
                     [](const Site* a, const Site* b) { return a->count > b->count; });
    std::ostringstream text;
    for (const Site* site : sites) {
        text << site->count << " allocations, " << site->bytes << " bytes, in " << site->where << "\n";
        for (const std::string& frame : site->stack)
            text << "      " << frame << "\n";
    }
    return text.str();
}

} // namespace testing_support
