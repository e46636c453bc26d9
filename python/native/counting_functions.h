// The formulas' counting rules for Python: syllable_count and sentences.
#pragma once

#include <pybind11/pybind11.h>

namespace lexoma_python {

void AddCountingFunctions(pybind11::module_& module);

} // namespace lexoma_python
