#include "platform/web/StoragePrefs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>

#include "platform/Log.h"

namespace platform::web {

namespace {

constexpr std::string_view kPrefix = "zelquor.pref.";

std::string storageKey(std::string_view key) { return std::string(kPrefix).append(key); }

// The error lines say what the desktop store says of the same values.
std::string named(std::string_view key) { return std::string("\"").append(key).append("\""); }

std::string shown(std::string_view text) {
  constexpr std::size_t kShown = 40;
  return text.size() <= kShown ? std::string(text) : std::string(text.substr(0, kShown)) + "...";
}

struct TypeTag {
  std::string_view tag;        // before the ':' of a stored value
  std::string_view described;  // "Stored "k" is an integer, not ..."
  std::string_view valueKind;  // "Stored "k" holds 7.5, not a 32-bit integer"
};

constexpr TypeTag kInt{"int", "an integer", "a 32-bit integer"};
constexpr TypeTag kFloat{"float", "a float", "a float"};
constexpr TypeTag kString{"string", "a string", "a string"};
constexpr const TypeTag* kTypeTags[] = {&kInt, &kFloat, &kString};

const TypeTag* tagged(std::string_view tag) {
  for (const TypeTag* known : kTypeTags) {
    if (known->tag == tag) return known;
  }
  return nullptr;
}

void logUnreadable(Log& log, std::string_view key, std::string_view stored, const TypeTag& asked) {
  log.error("Stored " + named(key) + " holds " + shown(stored) + ", not " + std::string(asked.valueKind) +
            "; reading it as absent");
}

// The text after the type when the key is stored with the type asked for;
// any other stored value writes an error line.
std::optional<std::string> lookup(KeyValueStorage& storage, Log& log, std::string_view key, const TypeTag& asked) {
  auto stored = storage.get(storageKey(key));
  if (!stored) return std::nullopt;
  const std::size_t colon = stored->find(':');
  const TypeTag* type = colon == std::string::npos ? nullptr : tagged(std::string_view(*stored).substr(0, colon));
  if (type == nullptr) {
    logUnreadable(log, key, *stored, asked);
    return std::nullopt;
  }
  if (type != &asked) {
    log.error("Stored " + named(key) + " is " + std::string(type->described) + ", not " + std::string(asked.described) +
              "; reading it as absent");
    return std::nullopt;
  }
  return stored->substr(colon + 1);
}

std::optional<std::int32_t> parseInt(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// strtof reads with the C locale's '.', the only one the game runs in; it
// reads "1e39" as infinity, which is then refused with the other non-finite values.
std::optional<float> parseFloat(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

struct StoredText {
  std::string operator()(std::int32_t value) const { return "int:" + std::to_string(value); }
  // The shortest text that reads back as the same float.
  std::string operator()(float value) const { return "float:" + formatFloat(value); }
  std::string operator()(const std::string& value) const { return "string:" + value; }
};

}  // namespace

std::optional<std::int32_t> StoragePrefs::findInt(std::string_view key) {
  const auto text = lookup(storage_, log_, key, kInt);
  if (!text) return std::nullopt;
  const auto value = parseInt(*text);
  if (!value) logUnreadable(log_, key, *text, kInt);
  return value;
}

std::optional<float> StoragePrefs::findFloat(std::string_view key) {
  const auto text = lookup(storage_, log_, key, kFloat);
  if (!text) return std::nullopt;
  const auto value = parseFloat(*text);
  if (!value) logUnreadable(log_, key, *text, kFloat);
  return value;
}

std::optional<std::string> StoragePrefs::findString(std::string_view key) {
  return lookup(storage_, log_, key, kString);
}

bool StoragePrefs::setAll(const std::vector<PrefWrite>& writes) {
  // What each write replaced, so that a refusal puts the written ones back.
  std::vector<std::optional<std::string>> before;
  std::optional<std::string> refusal;
  for (const PrefWrite& entry : writes) {
    const std::string key = storageKey(entry.key);
    auto old = storage_.get(key);
    refusal = storage_.set(key, std::visit(StoredText{}, entry.value));
    if (refusal) break;
    before.push_back(std::move(old));
  }
  if (!refusal) return true;
  // Backwards, so that a key written twice ends as it was before the first
  // write, and each step leaves the storage as full as it was once already:
  // a storage that refused for being full takes these writes.
  for (std::size_t i = before.size(); i-- > 0;) {
    const std::string key = storageKey(writes[i].key);
    if (before[i]) {
      storage_.set(key, *before[i]);
    } else {
      storage_.remove(key);
    }
  }
  std::string keys;
  for (const PrefWrite& entry : writes) keys += (keys.empty() ? "" : ", ") + named(entry.key);
  log_.error("Cannot save " + keys + ": " + *refusal);
  return false;
}

}  // namespace platform::web
