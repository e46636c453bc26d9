// The engine may not reach up into the presentation layer.
#include "present/display_text.h"
