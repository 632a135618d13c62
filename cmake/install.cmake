# What `cmake --install` (and `make install`, `make deb`) puts where: the programs in bin/,
# the shipped data in share/quillbright/ (the programs look for ../share/quillbright beside
# themselves, so these three places go together), the manual pages in share/man/man1/.

# Installed programs carry no debug information, and with it no path of this build.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS quillbright RUNTIME DESTINATION bin)
foreach(tool qbconvert qbprint)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION bin)
  endif()
endforeach()
install(DIRECTORY data/ DESTINATION share/quillbright)
file(GLOB MAN_PAGES CONFIGURE_DEPENDS man/*.1)
install(FILES ${MAN_PAGES} DESTINATION share/man/man1)

# A Debian package of the same files under /usr (make deb).
file(STRINGS src/frame/version.h VERSION_LINE REGEX "#define QUILLBRIGHT_VERSION ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" QUILLBRIGHT_VERSION "${VERSION_LINE}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbright)
set(CPACK_PACKAGE_VERSION ${QUILLBRIGHT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen word processor for coloured text")
set(CPACK_PACKAGE_DESCRIPTION "A 25x80 screen of sixteen colours, every character with its own colour,\
 documents stored as a text file plus a colour file, every command on one key; with qbconvert\
 for HTML, ANSI, text and PNG, and qbprint for a PDF of what the printer would print.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillbright developers <quillbright@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries as dpkg-shlibdeps finds them where it is installed (dpkg-dev), else by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libc6, libstdc++6, libgcc-s1, libcairo2, libtinfo6")
endif()
include(CPack)
