// The other command leaning back.
#include "documents/select_file.h"
