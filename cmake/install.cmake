# What `cmake --install` (and `make install`, `make deb`) puts where: the programs in bin/,
# the shipped data in share/quillbright/ (the programs look for ../share/quillbright beside
# themselves, so these three places go together), the manual pages in share/man/man1/, the
# licence and the changes in share/doc/quillbright/, the bash completion, the desktop entry and
# the package's lintian overrides.

# Installed programs carry no debug information, and with it no path of this build.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
# `make install` and `make deb` build the target `programs` alone, not every test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(programs ALL)
foreach(program quillbright qbconvert qbprint)
  if(TARGET ${program})  # the tools need cairo
    install(TARGETS ${program} RUNTIME DESTINATION bin)
    add_dependencies(programs ${program})
    install(FILES packaging/bash-completion DESTINATION share/bash-completion/completions RENAME ${program})
  endif()
endforeach()
install(DIRECTORY data/ DESTINATION share/quillbright)
install(FILES packaging/quillbright.desktop DESTINATION share/applications)
# What lintian would say of a static editor, and why it is so.
if(QUILLBRIGHT_STATIC_RUNTIME)
  install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME quillbright)
endif()

# The package's maintainer, named once: in the package and in its changelog.
set(QUILLBRIGHT_MAINTAINER "Quillbright maintainers <maintainers@quillbright.example>"
    CACHE STRING "the maintainer of the Debian package: Name <address>")
file(STRINGS src/frame/version.h VERSION_LINE REGEX "#define QUILLBRIGHT_VERSION ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" QUILLBRIGHT_VERSION "${VERSION_LINE}")

# The licence as Debian's machine-readable copyright file: LICENSE, each line indented, an
# empty one as " .".
file(READ LICENSE LICENSE_TEXT)
string(REGEX REPLACE "\n$" "" LICENSE_TEXT "${LICENSE_TEXT}")
string(REPLACE "\n\n" "\n.\n" LICENSE_TEXT "${LICENSE_TEXT}")
string(REPLACE "\n" "\n " LICENSE_TEXT "${LICENSE_TEXT}")
configure_file(packaging/copyright.in doc/copyright @ONLY)
configure_file(packaging/changelog.in doc/changelog @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/doc/copyright" DESTINATION share/doc/quillbright)

# The manual pages and the changelog, compressed as Debian wants them; gzip -n keeps no time,
# so the same sources make the same files.
file(GLOB MAN_PAGES CONFIGURE_DEPENDS man/*.1)
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/man")
set(COMPRESSED)
foreach(source ${MAN_PAGES} "${CMAKE_CURRENT_BINARY_DIR}/doc/changelog")
  get_filename_component(name ${source} NAME)
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  set(compressed "${CMAKE_CURRENT_BINARY_DIR}/${folder}/${name}.gz")
  add_custom_command(OUTPUT ${compressed} COMMAND gzip -9nc ${source} > ${compressed} DEPENDS ${source})
  list(APPEND COMPRESSED ${compressed})
endforeach()
add_custom_target(compressed_pages DEPENDS ${COMPRESSED})
add_dependencies(programs compressed_pages)
list(FILTER COMPRESSED EXCLUDE REGEX "/doc/changelog.gz$")
install(FILES ${COMPRESSED} DESTINATION share/man/man1)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz" DESTINATION share/doc/quillbright)

# A Debian package of the same files under /usr (make deb).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbright)
set(CPACK_PACKAGE_VERSION ${QUILLBRIGHT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen word processor for coloured text")
# One line of the package's description a line here, each at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "A 25x80 screen of sixteen colours, every character with its own colour,
documents stored as a text file plus a colour file, every command on one key.
It prints to colour dot-matrix printers, or through qbprint as a PDF to any
printer of today; qbconvert turns documents into HTML, ANSI text, plain text
and pictures, and text or ANSI art into documents.")
set(CPACK_PACKAGE_CONTACT "${QUILLBRIGHT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUILLBRIGHT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries as dpkg-shlibdeps finds them where it is installed (dpkg-dev), else by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libc6, libstdc++6, libgcc-s1, libcairo2, libpaper1, libtinfo6, libnettle8")
endif()
include(CPack)
