#include "platform/ValidUtf8.h"
