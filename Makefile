# The two everyday commands: `make run` starts the editor, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# On Debian and Ubuntu, whatever the build and the tests need is installed first, as root or
# through sudo (tools/install-prerequisites); PREREQUISITES=skip leaves that out.
PREREQUISITES ?= install

.PHONY: prerequisites build run test install deb clean

prerequisites:
ifneq ($(PREREQUISITES),skip)
	@if command -v dpkg-query >/dev/null 2>&1; then tools/install-prerequisites; fi
endif

build: prerequisites
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The editor works in ./work, so documents and the AutoSave pair stay out of the source tree.
# Only the program itself, so the editor comes up at once.
run: prerequisites
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target quillbright
	mkdir -p work
	cd work && ../$(BUILD)/quillbright

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The programs, the shipped data and the manual pages under $(PREFIX), below $(DESTDIR) if set.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same (build/quillbright_VERSION_ARCH.deb), installed under /usr.
deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
