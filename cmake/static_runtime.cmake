# The shipped programs carry their own C++ runtime: libstdc++, libgcc and Hunspell (a C++
# library itself) linked in, nettle (for one hash) with them, and of all of it only the sections
# the programs reach; tinfo stays shared, as Debian wants of ncurses. Nothing is then mapped
# that the editor never calls, which keeps its resident size down, and the programs need no
# C++ library of the system. Off with the sanitizers and the fuzzers, whose
# runtimes expect the shared libraries.
option(QUILLBRIGHT_STATIC_RUNTIME "link libstdc++, libgcc, Hunspell and nettle into the shipped programs" ON)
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
