# The two everyday commands: `make run` starts the editor, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# On Debian and Ubuntu, whatever a target needs is installed first, as root or through sudo
# (tools/install-prerequisites): the build tools for the programs (run, install, deb), the
# test tools as well for the tests (build, test, soak). PREREQUISITES=skip leaves that out.
PREREQUISITES ?= install
# `make soak`: the random-key soak, long, in a Release build of its own (no sanitizers).
# SEEDS=1-16 runs a soak of KEYS keys on each of those seeds, SOAK_JOBS of them at once
# (tools/soak-seeds); otherwise one soak of KEYS keys, its episodes SOAK_JOBS at once.
SOAK_BUILD ?= build-release
KEYS ?= 10000000
SOAK_JOBS ?= 1
SEED ?=
SEEDS ?=

.PHONY: prerequisites run-prerequisites programs build run test soak install deb clean data

prerequisites:
ifneq ($(PREREQUISITES),skip)
	@if command -v dpkg-query >/dev/null 2>&1; then tools/install-prerequisites; fi
endif

run-prerequisites:
ifneq ($(PREREQUISITES),skip)
	@if command -v dpkg-query >/dev/null 2>&1; then tools/install-prerequisites --run; fi
endif

# Only what install and deb put in place: the programs, nothing of the tests.
programs: run-prerequisites
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target programs

build: prerequisites
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The editor works in ./work, so documents and the AutoSave pair stay out of the source tree.
# Only the program itself, so the editor comes up at once.
run: run-prerequisites
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target quillbright
	mkdir -p work
	cd work && ../$(BUILD)/quillbright

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# Prints keys per second; on a failure, the seed and the shortest failing keys it found.
soak: prerequisites
	cmake -S . -B $(SOAK_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target soak
ifneq ($(SEEDS),)
	tools/soak-seeds $(SOAK_BUILD)/soak $(KEYS) $(SOAK_JOBS) $(SEEDS)
else
	$(SOAK_BUILD)/soak --keys $(KEYS) --jobs $(SOAK_JOBS) $(if $(SEED),--seed $(SEED))
endif

# The programs, the shipped data and the manual pages under $(PREFIX), below $(DESTDIR) if set.
install: programs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same (build/quillbright_VERSION_ARCH.deb), installed under /usr.
deb: programs
	cd $(BUILD) && cpack -G DEB

# The shipped data, made again from its readable sources in tools/ (commit the result).
data: build
	$(BUILD)/make_emsg tools/emsg.txt data/emsg
	$(BUILD)/make_emsg --document tools/manual/FRONT.txt data/FRONT data/FRONT.AT4
	$(BUILD)/make_emsg --document tools/manual/BACK.txt data/BACK data/BACK.AT4
	$(BUILD)/make_emsg --document tools/demo.txt data/demo data/demo.at4

clean:
	rm -rf $(BUILD) $(SOAK_BUILD)
