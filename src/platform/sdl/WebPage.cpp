/*
 * Hands SDL a null-terminated copy of the address, which a string_view doesn't guarantee.
 */
#include "platform/sdl/WebPage.h"

#include <SDL.h>

#include <string>

namespace platform::sdl {

void openWebPage(std::string_view url, Log& log) {
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) log.error("Cannot open " + address);
}

}  // namespace platform::sdl
