// dentist_write_icon FILE SIZE: writes the game's icon as a SIZE x SIZE PNG, for installing.
#include "content/ui/art/AppIcon.h"
#include "engine/backends/gl/PngFile.h"

#include <charconv>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    int size = 0;
    // Stays empty unless the argument count is right, so argv[2] is not read when it is absent.
    const std::string sizeText = argc == 3 ? argv[2] : "";
    const auto [end, failure] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // The parse must reach the end of the text: "64px" is refused, as is 15.
    if (argc != 3 || failure != std::errc() || end != sizeText.data() + sizeText.size() || size < 16) {
        std::cerr << "usage: dentist_write_icon FILE SIZE (16 or more pixels)\n";
        return 2;
    }
    std::string error;
    // A failed write exits with 1, wrong usage with 2.
    if (!engine::WritePng(*content::DrawAppIcon(size), argv[1], error)) {
        std::cerr << "dentist_write_icon: " << error << "\n";
        return 1;
    }
    return 0;
}
