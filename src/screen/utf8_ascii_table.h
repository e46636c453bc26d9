// Moved to the engine, which reads and names files without the screen.
#pragma once

#include "engine/utf8_ascii_table.h"
