#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/FileResources.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform::web {

// The art as the page serves it: the pictures and sounds that the build's
// index lists, with each picture's size, so that nothing is fetched before
// it is drawn. Texts come from the content folder built into the program.
class WebResources final : public Resources {
 public:
  // index: lines "picture NAME WIDTH HEIGHT" and "sound NAME".
  WebResources(std::string_view index, std::filesystem::path textFolder, Log& log);

  Picture picture(std::string_view name) override;
  Sound sound(std::string_view name) override;
  std::optional<std::string> text(std::string_view name) override { return texts_.text(name); }

 private:
  void reportMissing(std::string_view kind, std::string_view name);

  std::map<std::string, Picture, std::less<>> pictures_;
  std::set<std::string, std::less<>> sounds_;
  FileResources texts_;
  Log& log_;
  std::set<std::string, std::less<>> reported_;
};

// The index of an art folder, read from its file; empty, with an error
// line, when there is none.
std::string readArtIndex(const std::filesystem::path& file, Log& log);

}  // namespace platform::web
