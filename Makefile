# The two everyday commands: `make run` starts the editor, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: build run test bench clean data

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

# The shipped data, made again from its readable sources in tools/ (commit the result).
data: build
	$(BUILD)/make_emsg tools/emsg.txt data/emsg
	$(BUILD)/make_emsg --document tools/manual/FRONT.txt data/FRONT data/FRONT.AT4
	$(BUILD)/make_emsg --document tools/manual/BACK.txt data/BACK data/BACK.AT4
	$(BUILD)/make_emsg --document tools/demo.txt data/demo data/demo.at4

clean:
	rm -rf $(BUILD)
