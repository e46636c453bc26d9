// The module's findings: lexoma.check(text), the rules of lexoma-score
// --check as a list of dicts.
#pragma once

#include <pybind11/pybind11.h>

namespace lexoma_python {

void AddCheckFunctions(pybind11::module_& module);

} // namespace lexoma_python
