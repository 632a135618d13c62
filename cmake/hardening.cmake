# The hardening Debian builds its packages with, in every optimised build of the programs (the
# package is made from RelWithDebInfo, the soak runs on Release): checked buffer functions,
# stack protectors, a read-only relocation table bound at start, and position-independent
# executables. The sanitizer and fuzz builds instrument the code their own way instead.
if(QUILLBRIGHT_SANITIZE OR QUILLBRIGHT_FUZZ)
  return()
endif()
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# _FORTIFY_SOURCE needs optimisation; a compiler that sets its own level is overruled.
add_compile_options(-fstack-protector-strong "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro,-z,now)
