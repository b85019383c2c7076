/*
 * In-memory versions of the device, audio and resource interfaces, steered and inspected by tests
 * through public fields. Code under test calls the overrides, which read those fields or write to
 * them, so a test sets values beforehand and checks what was recorded afterwards.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace testing_support {

class FakeDevice final : public platform::Device {
 public:
  std::string deviceLanguage = "en";
  std::vector<std::string> openedUrls;
  platform::Color background{0, 0, 0, 1};
  bool touch = false;

  // Read afresh on each call, so a test can change the language in mid-run.
  std::string language() override { return deviceLanguage; }
  void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
  void setBackgroundColor(platform::Color color) override { background = color; }
  platform::Color backgroundColor() override { return background; }
  bool touchScreen() override { return touch; }
};

class RecordingAudio final : public platform::Audio {
 public:
  std::vector<std::string> played;
  void play(const platform::Sound& sound) override { played.push_back(sound.name); }
};

// Every picture and sound exists, 256 pixels square, unless the test names
// it missing; texts are the ones the test gives.
class FakeResources final : public platform::Resources {
 public:
  explicit FakeResources(platform::Log& log) : log_(log) {}

  // The transparent comparator `std::less<>` lets a `string_view` be looked up without first
  // building a string.
  std::set<std::string, std::less<>> missing;
  std::map<std::string, std::string, std::less<>> texts;

  platform::Picture picture(std::string_view name) override;
  platform::Sound sound(std::string_view name) override;
  std::optional<std::string> text(std::string_view name) override;

 private:
  // Held by reference, so the log has to outlive this object.
  platform::Log& log_;
};

}  // namespace testing_support
