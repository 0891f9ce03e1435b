# make run   - install what is missing, build the program alone, start it
# make test  - the same set-up, then build everything and run every test (headless)
# make install - a Release build of the program alone (in build-release),
#                installed stripped into PREFIX (default ~/.local)
# make bench - the same set-up, then build the benchmarks
# make bench-studbook - the benchmarks on a generated 500,000-animal studbook
#                (generated once into the bench build folder and kept)

BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/.local

.PHONY: setup configure build program run test install bench bench-studbook clean

setup:
	@bash scripts/setup

configure: setup
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja; fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the program links; the tests built later in the same folder reuse
# its objects.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target ostrevane

run: program
	@$(BUILD)/src/ostrevane

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install: setup
	@cmake -S . -B $(BUILD)-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-release -j $(JOBS) --target ostrevane
	@cmake --install $(BUILD)-release --prefix $(PREFIX)

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@$(BUILD)-bench/bench/ostrevane_bench

bench-studbook: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@OSTREVANE_BENCH_ANIMALS=500000 $(BUILD)-bench/bench/ostrevane_bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-release
