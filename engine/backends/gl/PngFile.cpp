#include "engine/backends/gl/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

bool WritePng(const Texture2D& image, const std::filesystem::path& file, std::string& error) {
    const int width = image.Width();
    const int height = image.Height();
    if (width == 0 || height == 0) {
        error = "the image is empty";
        return false;
    }
    const auto rowPixels = static_cast<std::size_t>(width);
    std::vector<Color32> topDown(image.Pixels().size());
    for (int y = 0; y < height; ++y) {
        const auto from =
            image.Pixels().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowPixels);
        std::copy_n(from, rowPixels,
                    topDown.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * rowPixels));
    }
    errno = 0;
    if (!stbi_write_png(file.c_str(), width, height, 4, topDown.data(), width * 4)) {
        error = "cannot write " + file.string() +
                (errno ? ": " + std::string(std::strerror(errno)) : std::string());
        return false;
    }
    return true;
}

} // namespace engine
