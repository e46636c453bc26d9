# The one Python of the build: the module is built for it, and the tests of
# the module, of rate-corpus and of the web page run on it, so that they
# find the packages it has.
#
# Python3_EXECUTABLE, when given, is it. Otherwise the first python3 on the
# PATH that has pybind11, else /usr/bin/python3 when it has it: a Python of
# the user's own (pyenv, a virtual environment) often comes first on the
# PATH without the system's packages.
function(lexoma_python_has_pybind11 usable candidate)
    execute_process(COMMAND "${candidate}" -c "import pybind11" RESULT_VARIABLE status
                    OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${usable} FALSE PARENT_SCOPE)
    endif()
endfunction()

if(NOT Python3_EXECUTABLE)
    find_program(LEXOMA_PYTHON3 NAMES python3 PATHS /usr/bin NO_CACHE
                 VALIDATOR lexoma_python_has_pybind11)
    if(LEXOMA_PYTHON3)
        set(Python3_EXECUTABLE ${LEXOMA_PYTHON3}
            CACHE FILEPATH "The Python of the module and of the tests")
    endif()
endif()
