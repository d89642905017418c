// dentist in the browser: the page's query string is the command line ("?autoplay=1&seed=3" is
// "--autoplay 1 --seed 3"; a bare "?offline" is "--offline"), the data directory is the page's
// persistent folder, and the page can read the state dump through dentistState().
#include "engine/backends/web/WebBackend.h"
#include "main/CommandLine.h"
#include "main/GameRunner.h"
#include "main/automation/LevelWatch.h"
#include "main/automation/StateDump.h"

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <sstream>

namespace {

constexpr const char* kDataDirectory = "/data"; // mounted on IndexedDB by the page before main

EM_JS(char*, PageQuery, (), { return stringToNewUTF8(location.search.substring(1)); });

// The query's "key=value" pairs as "--key value", and a bare "key" as "--key".
std::vector<std::string> ArgumentsOf(const std::string& query) {
    std::vector<std::string> arguments;
    std::istringstream pairs(query);
    std::string pair;
    while (std::getline(pairs, pair, '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        arguments.push_back("--" + pair.substr(0, equals));
        if (equals != std::string::npos) arguments.push_back(pair.substr(equals + 1));
    }
    return arguments;
}

// What the page reads while the game runs: the world and the level events seen since it started.
struct PageView {
    engine::World* world = nullptr;
    std::unique_ptr<dentist::automation::LevelWatch> watch;
    std::string dump; // the last dump handed out, alive until the next
};

PageView& View() {
    static PageView view;
    return view;
}

} // namespace

// The state dump as JSON; "null" before the game runs or after it quit.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dentist_state_json() {
    PageView& view = View();
    view.dump = view.world ? dentist::automation::DumpState(*view.world, *view.watch).dump() : "null";
    return view.dump.c_str();
}

int main() {
    char* query = PageQuery();
    std::vector<std::string> arguments = ArgumentsOf(query);
    free(query);
    arguments.push_back("--data-dir");
    arguments.push_back(kDataDirectory);
    const dentist::ParseResult parsed = dentist::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::cerr << dentist::UsageErrorText(parsed.error);
        return 2;
    }
    const int status = dentist::RunGame(parsed.options, std::cout, [](engine::World* world) {
        View().world = world;
        View().watch = world ? std::make_unique<dentist::automation::LevelWatch>() : nullptr;
    });
    engine::WebBackend::FlushStorage(); // the quit saved
    return status;
}
