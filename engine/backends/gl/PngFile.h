#pragma once
// Writes a texture's pixels as a PNG image (RGBA, 8 bits a channel), top row first as image files
// have it: the texture's last row.

#include "engine/graphics/Texture2D.h"

#include <filesystem>
#include <string>

namespace engine {

// False when the file cannot be written, with the reason in `error`.
bool WritePng(const Texture2D& image, const std::filesystem::path& file, std::string& error);

} // namespace engine
