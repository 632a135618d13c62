# The programs link the system's shared libraries, as the distribution's own programs do: the C
# library, libstdc++, tinfo, Hunspell, nettle and, for the drawing tools, cairo. Their security
# fixes then reach the programs without a rebuild, and the pages of a library that several
# processes map are in memory once.
#
# QUILLBRIGHT_STATIC=ON makes the editor one static, position-independent file with its C
# library and every other library in it, for those who want a single portable file; it is
# not what the package ships.
option(QUILLBRIGHT_STATIC "link the editor as one static file, its libraries in it" OFF)
if(QUILLBRIGHT_SANITIZE OR QUILLBRIGHT_FUZZ OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QUILLBRIGHT_STATIC OFF)
endif()

# The static editor: every function and object in a section of its own, so that the linker
# drops what the editor never reaches of the libraries it takes in.
if(QUILLBRIGHT_STATIC)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

# A library found by pkg-config (its prefix, as HUNSPELL for PkgConfig::HUNSPELL) linked to
# `target`: shared, or in the static editor its static archive (one of the names given).
function(quillbright_link_library target scope prefix)
  if(QUILLBRIGHT_STATIC)
    find_library(${prefix}_STATIC_LIBRARY NAMES ${ARGN} REQUIRED)
    target_include_directories(${target} ${scope} ${${prefix}_INCLUDE_DIRS})
    target_link_libraries(${target} ${scope} ${${prefix}_STATIC_LIBRARY})
  else()
    target_link_libraries(${target} ${scope} PkgConfig::${prefix})
  endif()
endfunction()

# The editor as one static file, when asked for.
function(quillbright_editor_linking program)
  if(NOT QUILLBRIGHT_STATIC)
    return()
  endif()
  # Unset, so that CMake puts no -pie or -no-pie of its own last on the line, undoing -static-pie.
  set_property(TARGET ${program} PROPERTY POSITION_INDEPENDENT_CODE)
  target_compile_options(${program} PRIVATE -fPIE)
  target_link_options(${program} PRIVATE -static-pie -Wl,--gc-sections)
endfunction()
