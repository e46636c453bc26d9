# The rating engine as a library: liblexoma, static and shared, its public
# headers in include/lexoma, a pkg-config file and a CMake package. Inside
# the build the programs link the static one, Lexoma::lexoma.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Markdown (md4c) and HTML (gumbo) are read with Debian's parsers; users of
# the static library link them too, as the package files below say.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LEXOMA_MD4C REQUIRED IMPORTED_TARGET md4c)
pkg_check_modules(LEXOMA_GUMBO REQUIRED IMPORTED_TARGET gumbo)
set(LEXOMA_MARKUP_LIBRARIES PkgConfig::LEXOMA_MD4C PkgConfig::LEXOMA_GUMBO)
# The binary interface's version: the soname and the inline namespace of
# every public name (lexoma/version.h) follow it. Raise it with any change
# that breaks programs built against the last one.
set(LEXOMA_ABI_VERSION 1)
set(LEXOMA_GENERATED_INCLUDE ${CMAKE_BINARY_DIR}/generated/include)
configure_file(cmake/version.h.in ${LEXOMA_GENERATED_INCLUDE}/lexoma/version.h @ONLY)

# The engine and, above it, the presentation layer: the screen's character
# set, the message table and the JSON writer.
file(GLOB LEXOMA_ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp src/present/*.cpp)
include(cmake/syllable_table.cmake)
list(APPEND LEXOMA_ENGINE_SOURCES ${LEXOMA_SYLLABLE_TABLE})
add_library(lexoma_objects OBJECT ${LEXOMA_ENGINE_SOURCES})
# Only the public namespace (LEXOMA_API) is exported from the shared library;
# the static one keeps every internal symbol within reach of the programs.
set_target_properties(lexoma_objects PROPERTIES POSITION_INDEPENDENT_CODE ON
                                                CXX_VISIBILITY_PRESET hidden
                                                VISIBILITY_INLINES_HIDDEN ON)
# The installed static library holds machine code beside the code for the
# optimiser, so that programs built without it link it too.
if(LEXOMA_WHOLE_PROGRAM)
    target_compile_options(lexoma_objects PRIVATE -ffat-lto-objects)
endif()
target_include_directories(lexoma_objects PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>
                                                 $<BUILD_INTERFACE:${LEXOMA_GENERATED_INCLUDE}>
                                          PRIVATE src)
target_link_libraries(lexoma_objects PRIVATE ${LEXOMA_MARKUP_LIBRARIES})

add_library(lexoma_static STATIC $<TARGET_OBJECTS:lexoma_objects>)
add_library(lexoma_shared SHARED $<TARGET_OBJECTS:lexoma_objects>)
foreach(library lexoma_static lexoma_shared)
    target_include_directories(${library} PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>
                                                 $<BUILD_INTERFACE:${LEXOMA_GENERATED_INCLUDE}>
                                                 $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_compile_features(${library} INTERFACE cxx_std_17)
    target_link_libraries(${library} PRIVATE ${LEXOMA_MARKUP_LIBRARIES})
endforeach()
set_target_properties(lexoma_static PROPERTIES OUTPUT_NAME lexoma EXPORT_NAME lexoma_static)
set_target_properties(lexoma_shared PROPERTIES OUTPUT_NAME lexoma EXPORT_NAME lexoma
                                               VERSION ${PROJECT_VERSION}
                                               SOVERSION ${LEXOMA_ABI_VERSION})
target_link_options(lexoma_shared PRIVATE
                    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/liblexoma.map)
set_target_properties(lexoma_shared PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/liblexoma.map)
add_library(Lexoma::lexoma ALIAS lexoma_static)

# The development component: not part of the programs' package.
install(TARGETS lexoma_static lexoma_shared EXPORT LexomaTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(DIRECTORY include/lexoma ${LEXOMA_GENERATED_INCLUDE}/lexoma
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development FILES_MATCHING PATTERN "*.h")
set(LEXOMA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Lexoma)
install(EXPORT LexomaTargets NAMESPACE Lexoma:: DESTINATION ${LEXOMA_CMAKE_DIR}
        COMPONENT development)
configure_package_config_file(cmake/LexomaConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/LexomaConfig.cmake
                              INSTALL_DESTINATION ${LEXOMA_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/LexomaConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/LexomaConfig.cmake ${CMAKE_BINARY_DIR}/LexomaConfigVersion.cmake
        DESTINATION ${LEXOMA_CMAKE_DIR} COMPONENT development)
# The pkg-config file finds the prefix from where it lies, so that a copy
# installed elsewhere (cmake --install --prefix) works as it is.
file(RELATIVE_PATH LEXOMA_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/lexoma.pc.in ${CMAKE_BINARY_DIR}/lexoma.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/lexoma.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)

if(LEXOMA_TESTS)
    enable_testing()
    find_package(GTest REQUIRED)
    find_package(nlohmann_json 3 REQUIRED)
    include(GoogleTest)
    file(GLOB LEXOMA_ENGINE_TEST_SOURCES CONFIGURE_DEPENDS tests/engine/*.cpp)
    add_executable(lexoma_engine_tests ${LEXOMA_ENGINE_TEST_SOURCES} tests/support/temp_dir.cpp
                                       tests/support/reader_cases.cpp)
    # The tests reach the engine's own headers too, below the public interface.
    target_include_directories(lexoma_engine_tests PRIVATE tests src)
    target_link_libraries(lexoma_engine_tests PRIVATE Lexoma::lexoma nlohmann_json::nlohmann_json
                                                      GTest::gtest GTest::gtest_main)
    target_compile_definitions(lexoma_engine_tests PRIVATE LEXOMA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(lexoma_engine_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

    # The README's example built against an installed copy; a sanitizer
    # build's library would need the sanitizer in the example too.
    if(NOT LEXOMA_SANITIZE)
        add_test(NAME engine.installed_example
                 COMMAND bash ${CMAKE_SOURCE_DIR}/tests/engine/test_installed_example.sh
                         ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} ${CMAKE_BINARY_DIR})
        set_tests_properties(engine.installed_example PROPERTIES TIMEOUT 300)
    endif()
    add_test(NAME engine.exported_symbols
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/engine/test_exported_symbols.sh
                     $<TARGET_FILE:lexoma_shared> ${LEXOMA_ABI_VERSION})
endif()
