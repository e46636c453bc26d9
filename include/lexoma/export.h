// What the shared library exports. It is built with every symbol hidden;
// the public namespace carries LEXOMA_API, so that whatever is declared in
// it is exported and nothing else (the engine's own functions stay inside
// the library). Each block of the namespace carries it, the ones that define
// its functions too: clang takes a function's visibility from the block of
// its definition.
#pragma once

#if defined(__GNUC__)
#define LEXOMA_API [[gnu::visibility("default")]]
#else
#define LEXOMA_API
#endif
