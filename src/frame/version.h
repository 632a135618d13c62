// The program's version: on row 24 of the editor, in --version and in the Debian package.
#pragma once

#define QUILLBRIGHT_VERSION "1.10c"
