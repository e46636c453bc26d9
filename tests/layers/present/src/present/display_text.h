// The presentation layer stands above the engine and may include it.
#include "engine/utf8.h"
