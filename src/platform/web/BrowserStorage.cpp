/*
 * Keeps strings by key in the page's storage, or in memory_ when the page reports none. The
 * constructor asks once and get, set and remove follow that answer, so the two are never mixed.
 * Keys and values are copied because the page's functions need null-terminated strings.
 */
#include "platform/web/BrowserStorage.h"

#include <cstdlib>
#include <memory>

#include "platform/web/Browser.h"

namespace platform::web {

namespace {

// A string the page allocated, as a std::string, freed.
std::optional<std::string> taken(char* text) {
  if (text == nullptr) return std::nullopt;
  // Owned before the copy is made, so the page's memory is freed even if building the string
  // throws.
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return std::string(owned.get());
}

}  // namespace

BrowserStorage::BrowserStorage(Log& log) : available_(zq_storage_available() != 0) {
  if (!available_) log.error("The browser keeps no storage for this page; records and settings last only this visit");
}

std::optional<std::string> BrowserStorage::get(std::string_view key) {
  if (!available_) {
    const auto it = memory_.find(key);
    return it == memory_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  return taken(zq_storage_get(std::string(key).c_str()));
}

std::optional<std::string> BrowserStorage::set(std::string_view key, std::string_view value) {
  if (!available_) {
    memory_.insert_or_assign(std::string(key), std::string(value));
    // Reports the same as a null from the page does below.
    return std::nullopt;
  }
  return taken(zq_storage_set(std::string(key).c_str(), std::string(value).c_str()));
}

void BrowserStorage::remove(std::string_view key) {
  if (!available_) {
    if (const auto it = memory_.find(key); it != memory_.end()) memory_.erase(it);
    return;
  }
  zq_storage_remove(std::string(key).c_str());
}

}  // namespace platform::web
