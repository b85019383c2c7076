#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform::sdl {

// Where the picture of a name lies on disk.
using PicturePaths = std::function<std::filesystem::path(std::string_view name)>;

}  // namespace platform::sdl
