#include "engine/backends/gl/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

bool WritePng(const Texture2D& image, const std::filesystem::path& file, std::string& error) {
    const int width = image.Width();
    const int height = image.Height();
    const std::vector<Color32>& pixels = image.Pixels();
    if (pixels.empty()) {
        error = "the image is empty";
        return false;
    }
    // Rows go up in the texture and down in the file: the top row first, then a negative stride.
    const Color32* top =
        pixels.data() + static_cast<std::size_t>(height - 1) * static_cast<std::size_t>(width);
    errno = 0;
    if (!stbi_write_png(file.c_str(), width, height, 4, top, -width * 4)) {
        error = "cannot write " + file.string() +
                (errno ? ": " + std::string(std::strerror(errno)) : std::string());
        return false;
    }
    return true;
}

} // namespace engine
