# The shipped programs carry their own C++ runtime: libstdc++, libgcc and Hunspell (a C++
# library itself) linked in, and of all of it only the sections the programs reach. Nothing of
# the C++ library is then mapped that the editor never calls, which keeps its resident size
# below that of the small editors, and the programs need no C++ library of the system. Off with
# the sanitizers and the fuzzers, whose runtimes expect the shared libraries.
option(QUILLBRIGHT_STATIC_RUNTIME "link libstdc++, libgcc and Hunspell into the shipped programs" ON)
if(QUILLBRIGHT_SANITIZE OR QUILLBRIGHT_FUZZ OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QUILLBRIGHT_STATIC_RUNTIME OFF)
endif()

# Every function and object in a section of its own, so that the linker can drop the unused.
if(QUILLBRIGHT_STATIC_RUNTIME)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

# Hunspell for qb_platform: its static library where the system has one.
function(quillbright_link_hunspell target)
  find_library(HUNSPELL_STATIC_LIBRARY NAMES libhunspell-1.7.a libhunspell.a)
  if(QUILLBRIGHT_STATIC_RUNTIME AND HUNSPELL_STATIC_LIBRARY)
    target_include_directories(${target} PRIVATE ${HUNSPELL_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE ${HUNSPELL_STATIC_LIBRARY})
  else()
    target_link_libraries(${target} PRIVATE PkgConfig::HUNSPELL)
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
