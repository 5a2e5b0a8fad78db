# farhaven_row_copy_probe()
#
# The game-state rows are structs of 102 ints, 4-aligned, built in a local and copied into the
# tables. GCC 11.3 and 12.2 have been seen to miscompile a pattern of exactly that at -O1, -O2 and
# -O3 (this probe's shape fails GCC 12.2 at -O2 and -O3): a zero-initialised local row gets three
# fields (one of them from a call), is copied into a table row, gets the same three fields again
# and is copied into the next row. The copy (a `rep movsq`) first aligns the destination to 8 bytes
# and reads the source from `src - (dst - aligned_dst)`; the RTL dead-store elimination takes the
# destination table as the base of that address, concludes that the copy does not read the local
# row, and deletes the first three stores once the same bytes are written again, so the first table
# row receives zeros. No undefined behaviour is involved; clang compiles it right;
# `-fstack-reuse=...` does not change it; `-fno-dse` (the RTL dead-store elimination off) cures it.
#
# The probe (cmake/row_copy_probe.cpp with its table in cmake/row_copy_probe_table.cpp) compiles
# and runs that pattern with the chosen C++ compiler and this build's own flags: the build type's
# (CMAKE_CXX_FLAGS_<TYPE>, so RelWithDebInfo's -O2, Release's -O3, MinSizeRel's -Os), CMAKE_CXX_FLAGS
# and the compile and link options added so far (warnings, sanitizers). Where the first row loses
# its fields, every target of the build gets `-fno-dse`, and the probe runs again with it to make
# sure the cure holds. Call it after the project's add_compile_options and add_link_options. The
# test suite carries the same pattern in the rows' own types (tests/state/row_copy_test.cpp).
#
# A multi-config generator (Ninja Multi-Config, ...) chooses the build type at build time, so there
# the probe runs once for each of CMAKE_CONFIGURATION_TYPES with that configuration's flags, and
# `-fno-dse` is added for the configurations at fault only ($<CONFIG:...>): probing once, at the
# flags of no configuration, would let Release build at -O3 without the cure.
# tests/cmake/row_copy_multi_config.cmake builds the probe's case that way and runs it.
# The probe's sources, beside this file.
set(FARHAVEN_ROW_COPY_PROBE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(farhaven_row_copy_probe)
  if(CMAKE_CROSSCOMPILING)
    message(STATUS "Row copy probe: skipped (cross-compiling, the probe cannot run here)")
    return()
  endif()
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    set(configs ${CMAKE_CONFIGURATION_TYPES})
  else()
    set(configs "${CMAKE_BUILD_TYPE}")
  endif()
  set(at_fault "")
  foreach(config IN LISTS configs)
    farhaven_row_copy_probe_one("${config}" outcome)
    if(outcome STREQUAL "miscompiled")
      list(APPEND at_fault "${config}")
    endif()
  endforeach()
  if(NOT at_fault)
    return()
  endif()
  if(multi_config)
    list(JOIN at_fault "," joined)
    add_compile_options($<$<CONFIG:${joined}>:-fno-dse>)
  else()
    add_compile_options(-fno-dse)
  endif()
endfunction()

# Probes one build type `config` (its CMAKE_CXX_FLAGS_<CONFIG>) and sets `out` to "right" or
# "miscompiled" (a fault that -fno-dse does not cure stops the configure step).
function(farhaven_row_copy_probe_one config out)
  get_directory_property(options COMPILE_OPTIONS)
  get_directory_property(link_options LINK_OPTIONS)
  string(TOUPPER "${config}" type)
  list(JOIN options " " joined_options)
  set(flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}} ${joined_options}")
  string(STRIP "${flags}" flags)
  string(REGEX REPLACE " +" " " flags "${flags}")
  set(named "")
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    set(named "${config}: ")
  endif()
  # One result per compiler and set of flags, so that a build folder configured again with another
  # build type or compiler probes again.
  string(MD5 key "${CMAKE_CXX_COMPILER};${CMAKE_CXX_COMPILER_VERSION};${flags};${link_options}")
  set(result_var FARHAVEN_ROW_COPY_PROBE_${key})
  if(NOT DEFINED ${result_var})
    set(sources ${FARHAVEN_ROW_COPY_PROBE_DIR}/row_copy_probe.cpp
                ${FARHAVEN_ROW_COPY_PROBE_DIR}/row_copy_probe_table.cpp)
    # The build type's flags reach the probe's project through CMAKE_TRY_COMPILE_CONFIGURATION;
    # the directory's options are passed on by hand, as try_run does not see them.
    set(CMAKE_TRY_COMPILE_CONFIGURATION ${config})
    set(outcome "")
    foreach(cure "" "-fno-dse")
      try_run(run compiled ${CMAKE_BINARY_DIR}/row_copy_probe SOURCES ${sources}
              COMPILE_DEFINITIONS ${options} ${cure}
              LINK_OPTIONS ${link_options}
              CXX_STANDARD 20
              COMPILE_OUTPUT_VARIABLE compile_output)
      if(NOT compiled)
        message(FATAL_ERROR "Row copy probe: ${named}does not compile with ${flags} ${cure}\n"
                            "${compile_output}")
      endif()
      if(run STREQUAL "FAILED_TO_RUN")
        message(FATAL_ERROR "Row copy probe: ${named}built with ${flags} ${cure} but could not run")
      endif()
      if(run EQUAL 0)
        break()
      endif()
      if(NOT cure STREQUAL "")
        message(FATAL_ERROR "Row copy probe: ${named}${CMAKE_CXX_COMPILER} with ${flags} loses the "
                            "fields of a copied row, also with ${cure}")
      endif()
      set(outcome "miscompiled")
    endforeach()
    if(outcome STREQUAL "")
      set(outcome "right")
    endif()
    set(${result_var} ${outcome} CACHE INTERNAL "The row copy probe's outcome for these flags")
  endif()
  if(${result_var} STREQUAL "miscompiled")
    message(STATUS "Row copy probe: ${named}${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
                   "with ${flags} drops stores into a local row before its copy into a table; "
                   "adding -fno-dse")
  else()
    message(STATUS "Row copy probe: ${named}${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
                   "with ${flags} copies rows right")
  endif()
  set(${out} ${${result_var}} PARENT_SCOPE)
endfunction()
