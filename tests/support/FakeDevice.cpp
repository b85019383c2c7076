/*
 * Answers resource lookups from what the test has set up, with no files read. Pictures and sounds
 * are refused only when listed in `missing`, texts whenever `texts` has no entry; each refusal
 * also logs an error naming the resource.
 */
#include "FakeDevice.h"

namespace testing_support {

platform::Picture FakeResources::picture(std::string_view name) {
  if (missing.count(name)) {
    log_.error("Missing picture \"" + std::string(name) + "\"");
    return platform::Picture::missing(std::string(name));
  }
  return platform::Picture::whole(std::string(name), 256, 256);
}

platform::Sound FakeResources::sound(std::string_view name) {
  if (missing.count(name)) {
    log_.error("Missing sound \"" + std::string(name) + "\"");
    return {};
  }
  return {std::string(name)};
}

std::optional<std::string> FakeResources::text(std::string_view name) {
  const auto it = texts.find(name);
  if (it == texts.end()) {
    log_.error("Missing text \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  return it->second;
}

}  // namespace testing_support
