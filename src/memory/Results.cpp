#include "memory/Results.h"
