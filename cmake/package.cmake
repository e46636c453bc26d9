# What is installed beside the programs (manual pages, shell completion, the
# documents) and `make package`, the Debian package of them. Included from
# the top CMakeLists.txt after the programs.
#
# The package holds the install component "programs" only: the programs
# and the files here. What else `make install` installs (the engine library,
# the Python module) is for other packages.

# Manual pages and the changelog go in compressed, as Debian keeps them; -n
# leaves the time out, so the same sources give the same bytes.
set(LEXOMA_COMPRESSED_FILES man/lexoma.1 man/lexoma-score.1 packaging/changelog)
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
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz README.md packaging/copyright
        DESTINATION share/doc/lexoma COMPONENT programs)
install(FILES completion/lexoma-score DESTINATION share/bash-completion/completions
        COMPONENT programs)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexoma)
set(CPACK_PACKAGE_VENDOR "The Lexoma authors")
set(CPACK_PACKAGE_CONTACT "Lexoma maintainers <maintainers@lexoma.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven readability rater for the text terminal")
# Each line at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION [=[
Lexoma reads the first 100 words of a plain text file and rates them on
three scales: reading ease, human interest and negativity, with a bar, a
category, an audience label and a paragraph of remarks. lexoma is the
full-screen program; lexoma-score gives the same ratings on standard output,
as text or JSON Lines, for scripts; lexoma-web serves them as a web page on
this machine that rates a text as it is typed, and as an HTTP API.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};lexoma;programs;/")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lexoma maintainers <maintainers@lexoma.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lexoma.example.org/")
# dpkg-shlibdeps names each shared library the programs load, with the
# lowest version that has every symbol they use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

if(LEXOMA_TESTS)
    enable_testing()
    add_test(NAME tools.completion
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/test_completion.sh ${CMAKE_SOURCE_DIR}
                     $<TARGET_FILE:lexoma-score>)
endif()

# A package is made of an optimised build; one built with the sanitizers is
# never shipped.
if(LEXOMA_TESTS AND NOT LEXOMA_SANITIZE)
    set(lexoma_package_build plain)
    if(LEXOMA_HARDEN AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
        set(lexoma_package_build hardened)
    endif()
    # Both build the package from this build directory; one at a time.
    add_test(NAME tools.package
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/test_package.sh
                     ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${lexoma_package_build})
    add_test(NAME tools.lintian
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/test_lintian.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(tools.package tools.lintian
                         PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 RESOURCE_LOCK lexoma_package)
endif()
