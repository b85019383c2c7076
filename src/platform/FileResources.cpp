/*
 * Finds pictures, sounds and texts by name in two folders and logs what is missing. A name must
 * pass safeName() before it becomes a path, and a refused one is reported like an absent file.
 * picture() remembers its answers, while sound() and text() go to the disk on each call.
 */
#include "platform/FileResources.h"

#include <array>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// The most significant byte comes first: 0, 0, 1, 2 gives 258.
std::uint32_t bigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

}  // namespace

// Reads just the first 24 bytes: the signature, the first chunk's length and its type at offset
// 12, then width at 16 and height at 20. A shorter file gives none.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file) {
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(header.data()) + 12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = bigEndian(header.data() + 16);
  const std::uint32_t height = bigEndian(header.data() + 20);
  // Accepts sides from 1 to 32768, which also keeps the casts to int in range.
  if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15) return std::nullopt;
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

bool FileResources::safeName(std::string_view kind, std::string_view name) {
  // Refusing a leading dot rules out "..", and refusing both separators keeps the name to a single
  // path component.
  const bool safe = !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos &&
                    name.find('\0') == std::string_view::npos;
  if (!safe) reportMissing(kind, name);
  return safe;
}

void FileResources::reportMissing(std::string_view kind, std::string_view name) {
  // Once per name: a screen may ask again every time it starts.
  const std::string key = std::string(kind) + ":" + std::string(name);
  // The kind is part of the key, so a picture and a sound of the same name are reported
  // separately.
  if (!reported_.insert(key).second) return;
  log_.error("Missing " + std::string(kind) + " \"" + std::string(name) + "\"");
}

Picture FileResources::picture(std::string_view name) {
  if (const auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  if (!safeName("picture", name)) return Picture::missing(std::string(name));
  const auto size = pngSize(picturePath(name));
  if (!size) reportMissing("picture", name);
  Picture picture = size ? Picture::whole(std::string(name), size->first, size->second) : Picture::missing(std::string(name));
  // Missing pictures are stored too, so a file added later is not noticed by this object.
  pictures_.emplace(std::string(name), picture);
  return picture;
}

Sound FileResources::sound(std::string_view name) {
  if (!safeName("sound", name)) return {};
  // Checks only that the file exists; its content is not read here.
  if (!std::filesystem::is_regular_file(soundPath(name))) {
    reportMissing("sound", name);
    return {};
  }
  return {std::string(name)};
}

std::optional<std::string> FileResources::text(std::string_view name) {
  if (!safeName("text", name)) return std::nullopt;
  std::ifstream in(texts_ / std::string(name), std::ios::binary);
  if (!in) {
    reportMissing("text", name);
    return std::nullopt;
  }
  std::ostringstream content;
  // An empty file inserts nothing and still returns an empty string, not none.
  content << in.rdbuf();
  return content.str();
}

}  // namespace platform
