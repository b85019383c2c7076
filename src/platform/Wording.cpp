#include "platform/Wording.h"

namespace platform {

std::string fillIn(std::string text, std::string_view field, std::string_view value) {
  // Appended, not concatenated: GCC 12 at -O3 warns wrongly of the operator+ chain.
  std::string placeholder;
  placeholder.reserve(field.size() + 2);
  placeholder.append(1, '{').append(field).append(1, '}');
  // The search goes on after each value, so a value is never filled in again.
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace platform
