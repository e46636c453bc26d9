# The usual hardening of an optimised build: checked string and memory calls
# (fortify), stack protector, read-only relocations bound at start and a
# position-independent program. Fortify needs the optimiser, and the
# sanitizers do their own checking, so debug and sanitizer builds go without.
option(LEXOMA_HARDEN "Build optimised programs with the usual hardening flags" ON)

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(LEXOMA_HARDEN AND NOT LEXOMA_SANITIZE)
    set(lexoma_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options($<${lexoma_optimised}:-U_FORTIFY_SOURCE>
                        $<${lexoma_optimised}:-D_FORTIFY_SOURCE=2>
                        $<${lexoma_optimised}:-fstack-protector-strong>
                        $<${lexoma_optimised}:-fstack-clash-protection>)
    add_link_options($<${lexoma_optimised}:-Wl,-z,relro,-z,now>)
endif()
