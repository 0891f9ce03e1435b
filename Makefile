# make run   - install what is missing, build, start the program
# make test  - the same set-up, then every test (headless)
# make bench - the same set-up, then build the benchmarks
# make bench-studbook - the benchmarks on a generated 500,000-animal studbook
#                (generated once into the bench build folder and kept)

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test bench bench-studbook clean

setup:
	@bash scripts/setup

configure: setup
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja; fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/src/ostrevane

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@$(BUILD)-bench/bench/ostrevane_bench

bench-studbook: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@OSTREVANE_BENCH_ANIMALS=500000 $(BUILD)-bench/bench/ostrevane_bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench
