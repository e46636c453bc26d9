// What the shared library exports. It is built with every symbol hidden;
// the public namespace carries LEXOMA_API, so that whatever is declared in
// it is exported and nothing else (the engine's own functions stay inside
// the library).
#pragma once

#if defined(__GNUC__)
#define LEXOMA_API __attribute__((visibility("default")))
#else
#define LEXOMA_API
#endif
