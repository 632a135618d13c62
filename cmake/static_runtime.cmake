# The shipped programs carry their own C++ runtime: libstdc++, libgcc and Hunspell (a C++
# library itself) linked in, nettle (for one hash) and tinfo with them, and of all of it only
# the sections the programs reach. The editor goes further and is one static, position-
# independent executable with its C library: a shared libc and its loader alone are resident
# for 1.7 MB in every process that maps them, most of it code the editor never calls, while
# the parts of it the editor does call come to a few hundred KB. Its functions are laid out in
# the order its start and its typing first run them (cmake/startup_order.txt, made by
# tools/startup-order), so that the pages read in around each one hold more of the same.
# The drawing tools keep the shared C library that cairo needs. Off with the sanitizers and the
# fuzzers, whose runtimes expect the shared libraries.
option(QUILLBRIGHT_STATIC_RUNTIME "link libstdc++, libgcc, Hunspell, nettle and tinfo into the shipped programs, and the editor statically" ON)
if(QUILLBRIGHT_SANITIZE OR QUILLBRIGHT_FUZZ OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QUILLBRIGHT_STATIC_RUNTIME OFF)
endif()

# Every function and object in a section of its own, so that the linker can drop the unused.
if(QUILLBRIGHT_STATIC_RUNTIME)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

# A library found by pkg-config (its prefix, as HUNSPELL for PkgConfig::HUNSPELL) linked to
# `target`: its static archive (one of the names given) where the system has one.
function(quillbright_link_library target scope prefix)
  find_library(${prefix}_STATIC_LIBRARY NAMES ${ARGN})
  if(QUILLBRIGHT_STATIC_RUNTIME AND ${prefix}_STATIC_LIBRARY)
    target_include_directories(${target} ${scope} ${${prefix}_INCLUDE_DIRS})
    target_link_libraries(${target} ${scope} ${${prefix}_STATIC_LIBRARY})
  else()
    target_link_libraries(${target} ${scope} PkgConfig::${prefix})
  endif()
endfunction()

# The programs that are installed; the tests and the build's own tools keep the shared runtime.
function(quillbright_static_runtime)
  if(NOT QUILLBRIGHT_STATIC_RUNTIME)
    return()
  endif()
  foreach(program ${ARGN})
    if(TARGET ${program})
      target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc -Wl,--gc-sections -Wl,--as-needed)
    endif()
  endforeach()
endfunction()

# The editor as one static position-independent executable; linked by lld where it is there,
# with its functions in their order of first use.
function(quillbright_static_program program)
  if(NOT QUILLBRIGHT_STATIC_RUNTIME)
    return()
  endif()
  # Unset, so that CMake puts no -pie or -no-pie of its own last on the line, undoing -static-pie.
  set_property(TARGET ${program} PROPERTY POSITION_INDEPENDENT_CODE)
  target_compile_options(${program} PRIVATE -fPIE)
  target_link_options(${program} PRIVATE -static-pie -Wl,--gc-sections)
  find_program(QUILLBRIGHT_LLD ld.lld)
  if(QUILLBRIGHT_LLD)
    set(order ${PROJECT_SOURCE_DIR}/cmake/startup_order.txt)
    target_link_options(${program} PRIVATE -fuse-ld=lld "LINKER:--symbol-ordering-file=${order},--no-warn-symbol-ordering")
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${order})
  endif()
endfunction()
