# make run   - install what is missing, build the program alone, start it
# make test  - the same set-up, then build everything and run every test (headless)
# make install - a Release build of the program alone (in build-release),
#                installed stripped into PREFIX (default ~/.local)
# make bench - the same set-up, then build the benchmarks
# make test-asan - every test again, built with AddressSanitizer and
#                UndefinedBehaviorSanitizer in build-asan (slow: not part of
#                make test); a sanitizer report fails its test (a test that
#                passed and whose only fault is LeakSanitizer's own crash runs
#                once more, leak check on, with the runtime's interception of
#                thread-local blocks off, and the run names it). Part of it:
#                make test-asan CTEST_ARGS='-R ^windows\.TreatmentsList'
# make bench-studbook - the benchmarks on a generated 500,000-animal studbook
#                (generated once into the bench build folder and kept)
# make bench-registry - the same on a generated 2,000,000-animal registry
#                (about 1.9 GB and several minutes to generate, then kept)

BUILD ?= build
# Extra cmake options for the first configure of $(BUILD), e.g.
# CMAKE_OPTIONS=-DOSTREVANE_WERROR=ON (as CI builds).
CMAKE_OPTIONS ?=
JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/.local

.PHONY: setup configure build program run test test-asan install bench bench-studbook bench-registry clean

setup:
	@bash scripts/setup

configure: setup
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja $(CMAKE_OPTIONS); fi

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

# The machine is shared: the sanitizer build and run take a few cores only.
ASAN_JOBS ?= 5
ASAN_TEST_JOBS ?= 4
CTEST_ARGS ?=
# The options the program and the test executables carry
# (src/sanitizeroptions.cpp), set for the run as well.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:new_delete_type_mismatch=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# For a test whose leak check LeakSanitizer itself could not finish (its
# tracer crashes on a thread-local block of a loaded library, misread through
# the runtime's interception of __tls_get_addr): every check, leaks included,
# with that interception off.
SANITIZER_ENV_RETRY = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0:new_delete_type_mismatch=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-asan: setup
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOSTREVANE_SANITIZE=ON
	@$(SANITIZER_ENV) cmake --build $(BUILD)-asan -j $(ASAN_JOBS)
	@cd $(BUILD)-asan && { { $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(ASAN_TEST_JOBS) $(CTEST_ARGS); \
	    echo $$? > ctest-status; } 2>&1 | tee ctest-console.log; \
	  [ "$$(cat ctest-status)" = 0 ] \
	  || { python3 $(CURDIR)/scripts/sanitizerretry.py Testing/Temporary/LastTest.log ctest-console.log \
	       && $(SANITIZER_ENV_RETRY) QT_QPA_PLATFORM=offscreen ctest --output-on-failure --rerun-failed; }; }

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@$(BUILD)-bench/bench/ostrevane_bench

bench-studbook: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@OSTREVANE_BENCH_ANIMALS=500000 $(BUILD)-bench/bench/ostrevane_bench

bench-registry: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREVANE_BENCH=ON -DOSTREVANE_TESTS=OFF
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@OSTREVANE_BENCH_ANIMALS=2000000 $(BUILD)-bench/bench/ostrevane_bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-release $(BUILD)-asan
