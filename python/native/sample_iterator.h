// A document's samples one at a time, for lexoma.iter_samples: each
// sample's dicts are made as it is rated, so that a document of any size
// takes the memory of one sample.
#pragma once

#include <pybind11/pybind11.h>

namespace lexoma_python {

void AddSampleIterator(pybind11::module_& module);

} // namespace lexoma_python
