# Optimised builds on Linux are hardened as Debian builds its packages: a
# stack protector, checked string and memory calls (fortify), format checks,
# and a read-only relocation table bound at load time (relro, bindnow); and,
# where the compiler has them, stack clash probes and control-flow marks for
# the processor's shadow stack and indirect branch tracking (cf-protection).
#
# The flags are read from dpkg-buildflags where it is installed (with every
# hardening feature on, bindnow included; DEB_BUILD_MAINT_OPTIONS in the
# environment still has the last word), and are the fixed set below where it
# is not. Only the hardening flags are taken: the optimisation level stays
# the build type's, since the calculation's results must not change. Debian
# 12's dpkg-buildflags knows neither stack clash probes nor cf-protection
# (later ones give both), so those two are added where they are missing.
#
# The sanitized build is left as it is: its checks of memory are stricter
# than these, and fortify's checked calls would bypass the sanitizer's own.
# Other systems (the Windows cross build, the browser) have their own rules.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR QUBRA_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

set(QUBRA_HARDENING_COMPILE -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2)
set(QUBRA_HARDENING_LINK -Wl,-z,relro -Wl,-z,now)

find_program(QUBRA_DPKG_BUILDFLAGS dpkg-buildflags)
if(QUBRA_DPKG_BUILDFLAGS)
  set(compile)
  set(link)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
              ${QUBRA_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag ${flags})
      if(flag MATCHES "^-Wl,-z,")
        list(APPEND link ${flag})
      elseif(flag MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|mbranch-protection|D_FORTIFY_SOURCE|Wformat|Werror=format)")
        list(APPEND compile ${flag})
      endif()
    endforeach()
  endforeach()
  set(QUBRA_HARDENING_COMPILE ${compile})
  set(QUBRA_HARDENING_LINK ${link})
endif()

include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "QUBRA_HAS${flag}" has)
  if(NOT QUBRA_HARDENING_COMPILE MATCHES "(^|;)${flag}(=|;|$)")
    check_cxx_compiler_flag(${flag} ${has})
    if(${has})
      list(APPEND QUBRA_HARDENING_COMPILE ${flag})
    endif()
  endif()
endforeach()

message(STATUS "Hardening of optimised builds: ${QUBRA_HARDENING_COMPILE} ${QUBRA_HARDENING_LINK}")
set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options("$<${optimised}:${QUBRA_HARDENING_COMPILE}>")
add_link_options("$<${optimised}:${QUBRA_HARDENING_LINK}>")
