#include "analysis/personal_negative.h"

// Not built yet.
void CountPersonal(const std::string&, int&, int&) {}
void CountNegative(const std::string&, int&, int&) {}
