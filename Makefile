# The two commands of the README: `make run` and `make test`. Both install what is missing
# (Debian packages, through scripts/install-deps.sh), configure and build.

BUILD    ?= build
NATIVE   := $(BUILD)/native
SANITIZE := $(BUILD)/sanitize
WINDOWS  := $(BUILD)/windows
JOBS     ?= $(shell nproc)
TOOLCHAIN := cmake/mingw-w64-x86_64.cmake

# CI treats warnings as errors.
WERROR := $(if $(filter true,$(CI)),-DPASSUNGEN_WERROR=ON,)
CMAKE_CONFIGURE := cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR)

.PHONY: run test test-clock deps check-sources native sanitize windows test-native \
        test-sanitize test-windows test-packages bench fuzz fuzz-build test-fuzz

# Each build and each test run of `make test` is timed (scripts/timed.sh); the table of the
# parts' times ends its output.
TIMES := $(BUILD)/test-times.txt
TIMED := ./scripts/timed.sh $(TIMES)

# Only the program and its data file are built for it.
run: deps
	$(CMAKE_CONFIGURE) -S . -B $(NATIVE)
	cmake --build $(NATIVE) -j $(JOBS) --target passungen
	$(NATIVE)/bin/passungen

# Everything: the rules of the sources, the native build, the sanitizer build, the Windows
# build under Wine, the packages of both, a short run of every fuzz target.
test: test-clock check-sources test-native test-sanitize test-windows test-packages test-fuzz
	@$(TIMED) --table

test-clock:
	@$(TIMED) --start

deps:
	@./scripts/install-deps.sh

# The rules that the sources keep: the core includes nothing of platform/ (nor of any other
# part but base/) and asks not for which system it is built; every source is formatted.
check-sources: deps
	$(TIMED) sources includes ./scripts/check-core-includes.sh
	$(TIMED) sources format ./scripts/check-format.sh

native: deps
	$(CMAKE_CONFIGURE) -S . -B $(NATIVE)
	$(TIMED) native build cmake --build $(NATIVE) -j $(JOBS)

# The core, the class library and the scenarios once more with AddressSanitizer and
# UndefinedBehaviorSanitizer.
sanitize: deps
	$(CMAKE_CONFIGURE) -S . -B $(SANITIZE) -DPASSUNGEN_QT=OFF \
	  -DPASSUNGEN_SANITIZE=address,undefined
	$(TIMED) sanitize build cmake --build $(SANITIZE) -j $(JOBS)

# The Windows program as it ships: the release build, stripped, in build/windows/bin/ (its tests
# in build/windows/test-bin/), and its zip and installer in build/windows/packages/.
windows: deps $(TOOLCHAIN)
	cmake -DCMAKE_BUILD_TYPE=Release $(WERROR) -S . -B $(WINDOWS) \
	  -DCMAKE_TOOLCHAIN_FILE=$(TOOLCHAIN)
	$(TIMED) windows build cmake --build $(WINDOWS) -j $(JOBS)
	$(TIMED) packages cpack cmake --build $(WINDOWS) --target package

# The cross build's toolchain is part of the tree: without it the tree is broken.
$(TOOLCHAIN):
	@echo "error: $@ is missing; the Windows build cannot be configured without it" >&2
	@exit 1

# The packages' tests (label "packages": the .deb, the Windows zip and installer) run as a
# part of their own.
test-native: native
	$(TIMED) native tests ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS) -LE packages

test-sanitize: sanitize
	$(TIMED) sanitize tests ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)

test-windows: windows
	$(TIMED) windows tests ctest --test-dir $(WINDOWS) --output-on-failure -j $(JOBS) -LE packages

test-packages: native windows
	$(TIMED) packages deb-tests ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS) \
	  -L packages
	$(TIMED) packages windows-tests ctest --test-dir $(WINDOWS) --output-on-failure -j $(JOBS) \
	  -L packages

# Benchmarks (bench/): a Release build of their own, then every figure against its floor, each
# as min/median/max of its ratio over BENCH_REPETITIONS runs, floors and figures in turn.
BENCH ?= $(BUILD)/bench
BENCH_REPETITIONS ?= 7
bench: deps $(TOOLCHAIN)
	cmake -DCMAKE_BUILD_TYPE=Release $(WERROR) -DPASSUNGEN_TESTS=OFF -S . -B $(BENCH)
	cmake --build $(BENCH) -j $(JOBS)
	cmake -DCMAKE_BUILD_TYPE=Release $(WERROR) -DPASSUNGEN_TESTS=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=$(TOOLCHAIN) -S . -B $(BENCH)/windows
	cmake --build $(BENCH)/windows -j $(JOBS) --target Passungen Passungsrechner \
	  passungen-bench-bare-win32 passungen-bench-bare-win32-text \
	  passungen-bench-bare-win32-controls passungen-bench-bare-win32-rechner-controls \
	  passungen-bench-win32-list
	./bench/figures.sh $(BENCH) $(BENCH_REPETITIONS)
	./bench/win32-list.sh $(BENCH) $(BENCH)/windows $(BENCH_REPETITIONS)
	test ! -x $(BENCH)/bin/passungen-bench-rechner || \
	  $(BENCH)/bin/passungen-bench-rechner $(BENCH)/bin $(BENCH_REPETITIONS)
	$(BENCH)/bin/passungen-bench-tabelle-calls $(BENCH)/bin $(BENCH)/bench-data $(BENCH_REPETITIONS)
	./bench/startup.sh $(BENCH) $(BENCH)/windows
	$(BENCH)/bin/passungen-bench-tabelle $(BENCH)/bin/passungen-tabelle $(BENCH_REPETITIONS)

# Fuzzing: libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer, built by
# clang in a build of their own. `make fuzz` runs every target for FUZZ_SECONDS; `make test`
# runs each for FUZZ_SHORT_SECONDS, all targets at once (fuzz/run-fuzzers.sh).
FUZZ               := $(BUILD)/fuzz
FUZZ_SECONDS       ?= 300
FUZZ_SHORT_SECONDS ?= 30
FUZZ_TARGETS := fuzz-line-buffer fuzz-catalogue fuzz-fit-table fuzz-nominal-size-entry \
                fuzz-driver fuzz-tabelle passungen_data

fuzz-build: deps
	$(CMAKE_CONFIGURE) -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DPASSUNGEN_FUZZ=ON \
	  -DPASSUNGEN_QT=OFF -DPASSUNGEN_TESTS=OFF -DPASSUNGEN_SANITIZE=address,undefined
	$(TIMED) fuzz build cmake --build $(FUZZ) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz: fuzz-build
	fuzz/run-fuzzers.sh $(FUZZ) $(FUZZ_SECONDS)

test-fuzz: fuzz-build
	$(TIMED) fuzz run fuzz/run-fuzzers.sh $(FUZZ) $(FUZZ_SHORT_SECONDS)
