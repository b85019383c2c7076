#include "platform/sdl/WebPage.h"
