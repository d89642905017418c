// dentist: the game's executable.
#include "main/CommandLine.h"
#include "main/GameRunner.h"

#include <iostream>
#include <malloc.h>

int main(int argc, char** argv) {
    // One heap for every thread: llvmpipe's rasterisers and the content's parallel painters would
    // each keep an arena of their own, holding memory freed long ago.
    mallopt(M_ARENA_MAX, 1);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const dentist::ParseResult parsed = dentist::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::cerr << dentist::UsageErrorText(parsed.error);
        return 2;
    }
    if (parsed.options.version) {
        std::cout << "dentist " << dentist::GameVersion() << "\n";
        return 0;
    }
    if (parsed.options.help) {
        std::cout << dentist::UsageText();
        return 0;
    }
    return dentist::RunGame(parsed.options, std::cout);
}
