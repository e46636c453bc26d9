# The pronouncing dictionary's syllable table, generated at build time by
# scripts/gen-syllable-table from Debian's festlex-cmu. The library's table
# is LEXOMA_SYLLABLE_TABLE; lexoma_syllable_table() makes others (the
# benchmark's, built with part of the dictionary held out).

set(LEXOMA_PRONOUNCING_DICTIONARY /usr/share/festival/dicts/cmu/cmudict-0.4.out
    CACHE FILEPATH "The pronouncing dictionary in Festival's format (Debian's festlex-cmu)")
if(NOT EXISTS ${LEXOMA_PRONOUNCING_DICTIONARY})
    message(FATAL_ERROR "The pronouncing dictionary ${LEXOMA_PRONOUNCING_DICTIONARY} is missing: "
                        "install Debian's festlex-cmu (sh scripts/bootstrap run), or give its "
                        "place with -DLEXOMA_PRONOUNCING_DICTIONARY=FILE")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# lexoma_syllable_table(<output.cpp> [--hold-out N])
function(lexoma_syllable_table output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/gen-syllable-table ${ARGN}
                ${LEXOMA_PRONOUNCING_DICTIONARY} ${output}
        DEPENDS ${CMAKE_SOURCE_DIR}/scripts/gen-syllable-table ${LEXOMA_PRONOUNCING_DICTIONARY}
        COMMENT "Generating the syllable table ${ARGN}"
        VERBATIM)
endfunction()

set(LEXOMA_SYLLABLE_TABLE ${CMAKE_BINARY_DIR}/generated/syllable_table.cpp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
lexoma_syllable_table(${LEXOMA_SYLLABLE_TABLE})
