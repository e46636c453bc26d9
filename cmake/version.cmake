# The version and licence lines that both programs print for --version, as a
# header generated from the project's version.
configure_file(${CMAKE_SOURCE_DIR}/cmake/lexoma_version.h.in
               ${CMAKE_BINARY_DIR}/generated/lexoma_version.h @ONLY)
add_library(lexoma_version INTERFACE)
target_include_directories(lexoma_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
