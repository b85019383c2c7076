/*
 * Parses the art index once, at construction, into tables of pictures and sounds, and answers
 * later lookups from those tables alone. A name they lack is logged and answered with a missing
 * picture or an empty sound, so a caller needs no error path.
 */
#include "platform/web/WebResources.h"

#include <fstream>
#include <sstream>

namespace platform::web {

WebResources::WebResources(std::string_view index, std::filesystem::path textFolder, Log& log)
    : texts_(std::filesystem::path(), std::move(textFolder), log), log_(log) {
  std::istringstream lines{std::string(index)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string kind, name;
    int width = 0, height = 0;
    fields >> kind >> name;
    if (kind == "sound" && !name.empty()) sounds_.insert(name);
    // The size is read only for a picture; a line whose size is absent, unreadable or not positive
    // is dropped, and that picture then counts as missing.
    if (kind == "picture" && fields >> width >> height && width > 0 && height > 0) {
      pictures_.emplace(name, Picture::whole(name, width, height));
    }
  }
}

void WebResources::reportMissing(std::string_view kind, std::string_view name) {
  // Once per name: a screen may ask again every time it starts.
  const std::string key = std::string(kind) + ":" + std::string(name);
  // The kind is part of the key, so a picture and a sound of the same name are each reported.
  if (!reported_.insert(key).second) return;
  log_.error("Missing " + std::string(kind) + " \"" + std::string(name) + "\"");
}

Picture WebResources::picture(std::string_view name) {
  if (const auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  reportMissing("picture", name);
  return Picture::missing(std::string(name));
}

Sound WebResources::sound(std::string_view name) {
  if (sounds_.count(name) == 0) {
    reportMissing("sound", name);
    return {};
  }
  return {std::string(name)};
}

std::string readArtIndex(const std::filesystem::path& file, Log& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log.error("Missing the art index " + file.string() + "; no pictures or sounds");
    return {};
  }
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace platform::web
