# Optimised builds are optimised across files as well, with GCC. Rating a
# file runs a dozen small functions of six files between its system calls,
# which leave the caches cold; optimised together they are laid out together
# and the rating costs about a tenth less. Sanitizer builds and other
# compilers are built file by file.
include(CheckIPOSupported)
set(LEXOMA_WHOLE_PROGRAM OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$"
   AND NOT LEXOMA_SANITIZE AND NOT LEXOMA_TSAN)
    check_ipo_supported(RESULT LEXOMA_WHOLE_PROGRAM LANGUAGES CXX)
endif()
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ${LEXOMA_WHOLE_PROGRAM})
