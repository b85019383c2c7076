#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The persistent key-value store. A missing key reads 0, 0.0 or "". A key
// read with another type than the one stored gives that default and an error
// line. Every write is kept at once.
class Prefs {
 public:
  virtual ~Prefs() = default;

  virtual std::int32_t getInt(std::string_view key) = 0;
  virtual float getFloat(std::string_view key) = 0;
  virtual std::string getString(std::string_view key) = 0;
  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual bool has(std::string_view key) = 0;
};

}  // namespace platform
