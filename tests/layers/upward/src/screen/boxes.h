// A toolkit header that reaches up into the program.
#include "app/menus.h"
