# What is installed beside the programs: manual pages, shell completion, the
# documents and lexoma-corpus. Included from the top CMakeLists.txt after the
# programs. The Debian packages (debian/) take each file from here into the
# package it belongs to.

# Manual pages and the changelog go in compressed, as Debian keeps them; -n
# leaves the time out, so the same sources give the same bytes.
set(LEXOMA_COMPRESSED_FILES man/lexoma.1 man/lexoma-score.1 man/lexoma-corpus.1 debian/changelog)
set(LEXOMA_COMPRESSED_OUTPUTS)
foreach(source ${LEXOMA_COMPRESSED_FILES})
    get_filename_component(name ${source} NAME)
    set(output ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
        COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/${source} > ${output}
        DEPENDS ${CMAKE_SOURCE_DIR}/${source}
        VERBATIM)
    list(APPEND LEXOMA_COMPRESSED_OUTPUTS ${output})
endforeach()
add_custom_target(lexoma_compressed_files ALL DEPENDS ${LEXOMA_COMPRESSED_OUTPUTS})

install(FILES ${CMAKE_BINARY_DIR}/compressed/lexoma.1.gz
              ${CMAKE_BINARY_DIR}/compressed/lexoma-score.1.gz
        DESTINATION share/man/man1 COMPONENT programs)
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz README.md debian/copyright
        DESTINATION share/doc/lexoma COMPONENT programs)
set(LEXOMA_COMPLETIONS completion/lexoma completion/lexoma-score)
if(TARGET lexoma-web)
    list(APPEND LEXOMA_COMPLETIONS completion/lexoma-web)
endif()
install(FILES ${LEXOMA_COMPLETIONS} DESTINATION share/bash-completion/completions
        COMPONENT programs)

# lexoma-corpus rates with the Python module, so it comes with it.
if(LEXOMA_PYTHON)
    install(PROGRAMS scripts/rate-corpus DESTINATION bin RENAME lexoma-corpus COMPONENT python)
    install(FILES ${CMAKE_BINARY_DIR}/compressed/lexoma-corpus.1.gz DESTINATION share/man/man1
            COMPONENT python)
endif()

if(LEXOMA_TESTS)
    enable_testing()
    # Each program's --help against its completion; lexoma-web where it is built.
    set(lexoma_completed $<TARGET_FILE:lexoma> $<TARGET_FILE:lexoma-score>)
    if(TARGET lexoma-web)
        list(APPEND lexoma_completed $<TARGET_FILE:lexoma-web>)
    endif()
    add_test(NAME tools.completion
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/test_completion.sh ${CMAKE_SOURCE_DIR}
                     ${lexoma_completed})
    # The Debian packages from a clean copy of the sources, built on six
    # cores; a sanitizer build's tests run without it.
    if(NOT LEXOMA_SANITIZE AND NOT LEXOMA_TSAN)
        add_test(NAME tools.package
                 COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/test_package.sh ${CMAKE_SOURCE_DIR}
                         ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
        set_tests_properties(tools.package PROPERTIES TIMEOUT 900 PROCESSORS 6
                             ENVIRONMENT JOBS=6)
    endif()
endif()
