# Builds every target with the hardening that dpkg-buildflags gives Debian's
# own packages (hardening=+all on amd64): fortified libc calls, a strong stack
# protector with stack-clash probes, control-flow protection, format checks,
# a position-independent executable, and a GOT that is read-only after
# start-up (relro with bindnow). hardening-check in the packaging tests holds
# the packaged game to it.
option(MOROBIN_HARDENING "Build with the hardening flags of Debian's own packages" ON)
if(NOT MOROBIN_HARDENING)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

add_compile_options(-Wformat -Werror=format-security)
# Each is kept only where the compiler knows it: -fcf-protection exists for
# x86 alone, and older compilers lack the stack-clash probes.
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "MOROBIN_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The fortified calls need the optimiser (glibc warns without it, and warnings
# may be errors here). Under the sanitizers they are left out: AddressSanitizer
# checks those calls itself and would miss what the fortified copies hide. A
# value given in CMAKE_CXX_FLAGS is left as it is. MOROBIN_FORTIFIED tells, as
# a generator expression, whether a build has them. -U first, so that a
# compiler which defines the macro by itself does not warn of a redefinition.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(MOROBIN_FORTIFIED 0)
else()
  set(MOROBIN_FORTIFIED "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options("$<${MOROBIN_FORTIFIED}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
endif()
