# The version and licence lines that both programs print for --version, as a
# header generated from the project's version. Every target below sees it.
configure_file(${CMAKE_SOURCE_DIR}/cmake/lexoma_version.h.in
               ${CMAKE_BINARY_DIR}/generated/lexoma_version.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
