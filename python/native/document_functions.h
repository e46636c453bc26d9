// The module's functions beyond the first sample: every sample of a
// document, the evidence of the first, the standard formulas.
#pragma once

#include <pybind11/pybind11.h>

namespace lexoma_python {

void AddDocumentFunctions(pybind11::module_& module);

} // namespace lexoma_python
