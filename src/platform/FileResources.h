#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform {

// Pictures (PNG) and sounds (WAV) from the generated art folder, texts from
// the content folder. Names are plain file names: one that could reach
// outside its folder is refused.
class FileResources final : public Resources {
 public:
  FileResources(std::filesystem::path artFolder, std::filesystem::path textFolder, Log& log)
      : art_(std::move(artFolder)), texts_(std::move(textFolder)), log_(log) {}

  Picture picture(std::string_view name) override;
  Sound sound(std::string_view name) override;
  std::optional<std::string> text(std::string_view name) override;

  std::filesystem::path picturePath(std::string_view name) const { return art_ / (std::string(name) + ".png"); }
  std::filesystem::path soundPath(std::string_view name) const { return art_ / (std::string(name) + ".wav"); }

 private:
  bool safeName(std::string_view kind, std::string_view name);
  void reportMissing(std::string_view kind, std::string_view name);

  std::filesystem::path art_;
  std::filesystem::path texts_;
  Log& log_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::set<std::string, std::less<>> reported_;
};

// The width and height of a PNG file, or none if it is not one.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file);

}  // namespace platform
