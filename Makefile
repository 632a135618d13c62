# The two everyday commands: `make run` starts the editor, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
# `make soak`: the random-key soak, long, in a Release build of its own (no sanitizers).
SOAK_BUILD ?= build-release
KEYS ?= 10000000
SOAK_JOBS ?= 1
SEED ?=

.PHONY: build run test soak bench clean

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The editor works in ./work, so documents and the AutoSave pair stay out of the source tree.
# Only the program itself, so the editor comes up at once.
run:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target quillbright
	mkdir -p work
	cd work && ../$(BUILD)/quillbright

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# Prints keys per second; on a failure, the seed and the shortest failing keys it found.
soak:
	cmake -S . -B $(SOAK_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target soak
	$(SOAK_BUILD)/soak --keys $(KEYS) --jobs $(SOAK_JOBS) $(if $(SEED),--seed $(SEED))

clean:
	rm -rf $(BUILD) $(SOAK_BUILD)
