// Moved to the engine, which reads and names files without the screen.
#pragma once

#include "engine/cp437.h"
