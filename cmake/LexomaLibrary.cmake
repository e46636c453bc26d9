# The rating engine as a library for other programs: the public headers in
# include/lexoma and the target Lexoma::lexoma.

file(GLOB LEXOMA_ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp)
add_library(lexoma_static STATIC ${LEXOMA_ENGINE_SOURCES})
set_target_properties(lexoma_static PROPERTIES OUTPUT_NAME lexoma POSITION_INDEPENDENT_CODE ON)
target_include_directories(lexoma_static PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>
                                         PRIVATE src)
add_library(Lexoma::lexoma ALIAS lexoma_static)

if(LEXOMA_TESTS)
    enable_testing()
    find_package(GTest REQUIRED)
    find_package(nlohmann_json 3 REQUIRED)
    include(GoogleTest)
    file(GLOB LEXOMA_ENGINE_TEST_SOURCES CONFIGURE_DEPENDS tests/engine/*.cpp)
    add_executable(lexoma_engine_tests ${LEXOMA_ENGINE_TEST_SOURCES} tests/support/temp_dir.cpp)
    target_include_directories(lexoma_engine_tests PRIVATE tests)
    target_link_libraries(lexoma_engine_tests PRIVATE Lexoma::lexoma nlohmann_json::nlohmann_json
                                                      GTest::gtest GTest::gtest_main)
    target_compile_definitions(lexoma_engine_tests PRIVATE LEXOMA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(lexoma_engine_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endif()
