# make run   - install what is missing, build, start the program
# make test  - the same set-up, then every test (headless)
# make bench - the same set-up, then build the benchmarks
# make test-asan - every test again, built with AddressSanitizer and
#                UndefinedBehaviorSanitizer in build-asan (slow: not part of
#                make test); a sanitizer report fails its test. Part of it:
#                make test-asan CTEST_ARGS='-R ^windows\.TreatmentsList'
# make bench-studbook - the benchmarks on a generated 500,000-animal studbook
#                (generated once into the bench build folder and kept)

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test test-asan bench bench-studbook clean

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

# The machine is shared: the sanitizer build and run take a few cores only.
ASAN_JOBS ?= 6
ASAN_TEST_JOBS ?= 4
CTEST_ARGS ?=
# The options the test executables carry (tests/support/sanitizeroptions.cpp),
# set for the run as well.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:new_delete_type_mismatch=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-asan: setup
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOSTREVANE_SANITIZE=ON
	@$(SANITIZER_ENV) cmake --build $(BUILD)-asan -j $(ASAN_JOBS)
	@cd $(BUILD)-asan && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(ASAN_TEST_JOBS) $(CTEST_ARGS)

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@$(BUILD)-bench/bench/ostrevane_bench

bench-studbook: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@OSTREVANE_BENCH_ANIMALS=500000 $(BUILD)-bench/bench/ostrevane_bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan
