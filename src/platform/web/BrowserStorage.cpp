/*
 * Lays a map in memory over the page's storage, and get reads the map first. The mode is fixed at
 * construction: with Kept the map stays empty and a refusal goes back to the caller, otherwise the
 * map takes what the page did not.
 */
#include "platform/web/BrowserStorage.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/web/Browser.h"

namespace platform::web {

namespace {

// A string the page allocated, as a std::string, freed.
std::optional<std::string> taken(char* text) {
  if (text == nullptr) return std::nullopt;
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return std::string(owned.get());
}

}  // namespace

// Clamped so that the cast gives a named Reach: 0 None, 1 ReadOnly, 2 or more Kept.
BrowserStorage::BrowserStorage(Log& log) : reach_(static_cast<Reach>(std::clamp(zq_storage_available(), 0, 2))) {
  if (reach_ == Reach::None) log.error("The browser keeps no storage for this page; records and settings last only this visit");
  if (reach_ == Reach::ReadOnly) {
    log.error("The browser's storage for this page refuses changes (it may be full); what it holds shows, and this "
              "visit's changes last only this visit");
  }
}

std::optional<std::string> BrowserStorage::get(std::string_view key) {
  if (const auto it = memory_.find(key); it != memory_.end()) return it->second;
  if (reach_ == Reach::None) return std::nullopt;
  return taken(zq_storage_get(std::string(key).c_str()));
}

std::optional<std::string> BrowserStorage::set(std::string_view key, std::string_view value) {
  if (reach_ == Reach::Kept) return taken(zq_storage_set(std::string(key).c_str(), std::string(value).c_str()));
  // Storage that refused at load may take a change once room is made.
  if (reach_ == Reach::ReadOnly && !taken(zq_storage_set(std::string(key).c_str(), std::string(value).c_str()))) {
    // The page holds this value now; an older one left in memory would hide it from get.
    memory_.erase(std::string(key));
    return std::nullopt;
  }
  memory_.insert_or_assign(std::string(key), std::string(value));
  return std::nullopt;
}

void BrowserStorage::remove(std::string_view key) {
  if (reach_ != Reach::None) zq_storage_remove(std::string(key).c_str());
  if (reach_ == Reach::Kept) return;
  // An empty entry rather than an erase: get stops at it, so a value the page still holds stays
  // hidden.
  memory_.insert_or_assign(std::string(key), std::nullopt);
}

}  // namespace platform::web
