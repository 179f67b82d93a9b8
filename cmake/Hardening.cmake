# Every program is built the way Debian builds the programs of its own packages, so that a
# fault in our code is harder to turn into an attack: position-independent executables (so
# address randomisation covers the program itself), stack protector on every function with
# a local array or address taken, glibc's checked variants of string and memory functions,
# and the relocation tables made read-only once the loader has resolved every symbol at start.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The checked functions need the optimiser's knowledge of object sizes: without -O glibc only
# warns that it can do nothing. Under the sanitizers (and in the fuzzers, built with them),
# AddressSanitizer checks every access itself and does not intercept the checked variants, so
# they would hide faults from it. The install test reads PEBBLEWALK_FORTIFY to know what to
# expect of the programs.
set(PEBBLEWALK_FORTIFY OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT PEBBLEWALK_SANITIZE
   AND NOT PEBBLEWALK_BUILD_FUZZ)
  set(PEBBLEWALK_FORTIFY ON)
  add_compile_options(-D_FORTIFY_SOURCE=2)
endif()
