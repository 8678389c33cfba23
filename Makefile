# The two commands of the README: `make run` plays, `make test` builds and tests.
BUILD      ?= build
ASAN_BUILD ?= build-clang-asan
SAN_CXX    ?= clang++
ARM_BUILD  ?= build-arm
BENCH_BUILD ?= build-bench
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_GEN  := -G Ninja
ROLLER     := $(BUILD)/app/roller

.PHONY: all deps arm-deps web-deps configure build run test test-fast test-asan test-arm fuzz web web-test bench clean

all: build

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The sanitizer build is clang's, the phone's compiler, with the fuzz targets;
# the plain build is g++'s, so every `make test` proves both compilers.
$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=$(SAN_CXX) \
	  -DROLLER_SANITIZE=ON -DROLLER_FUZZ=ON -DROLLER_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"

configure: $(BUILD)/build.ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Playing needs the game and the tools that check its content, not the tests.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target roller roller-levels roller-skins
	./scripts/check-content $(BUILD)
	./scripts/run-game $(ROLLER) $(ARGS)

# Plain build and tests first, then the whole suite again under the sanitizers.
test: test-fast test-asan

test-fast: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300
	./scripts/check-content $(BUILD)

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure --timeout 600

# The phone's processor: the headless host and the test programs cross-built
# for aarch64, the suite run under qemu-user, and the same replays compared
# byte for byte with this machine's build. Not part of `make test`.
arm-deps:
	@./scripts/install-deps arm

$(ARM_BUILD)/build.ninja: | arm-deps
	cmake -S . -B $(ARM_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
	  -DROLLER_DESKTOP=OFF -DROLLER_BENCH=OFF

test-arm: build arm-deps $(ARM_BUILD)/build.ninja
	cmake --build $(ARM_BUILD) -j $(JOBS)
	ctest --test-dir $(ARM_BUILD) -j $(JOBS) --output-on-failure --timeout 600
	./scripts/compare-replays $(ROLLER) $(ARM_BUILD)/app/roller

# Each fuzz target searches for FUZZ_SECONDS; FUZZ_TARGETS="a b" picks some.
fuzz: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target fuzz_programs
	FUZZ_SECONDS=$(FUZZ_SECONDS) ./scripts/fuzz $(ASAN_BUILD) $(FUZZ_TARGETS)

# The game in a browser: WebAssembly from Debian's compiler, with SDL2 built
# from Debian's source package (once, kept under $(WEB_BUILD)/sdl2), and its
# tests in headless Chromium and Firefox ESR. Not part of `make test`.
web-deps:
	@./scripts/install-deps web

# Debian's compiler to WebAssembly finds its JS parser among Debian's node modules.
web web-test $(WEB_BUILD)/build.ninja: export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

$(WEB_BUILD)/build.ninja: | web-deps
	./scripts/build-web-sdl2 $(WEB_BUILD)
	emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  -DROLLER_DESKTOP=OFF -DROLLER_BENCH=OFF -DROLLER_TESTS=OFF

web: web-deps $(WEB_BUILD)/build.ninja
	cmake --build $(WEB_BUILD) -j $(JOBS)

# The native program draws the reference pictures and plays the same moves headless.
web-test: web
	@echo "web-test: building the native program too: its pictures and board states are the tests' reference"
	@$(MAKE) --no-print-directory build JOBS=$(JOBS)
	/usr/bin/python3 tests/web/browser_test.py $(WEB_BUILD) $(ROLLER)

# Benchmarks measure what a player's build runs: optimised (-O3), no tests.
$(BENCH_BUILD)/build.ninja: | deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DROLLER_TESTS=OFF

bench: deps $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(ARM_BUILD) $(WEB_BUILD) $(BENCH_BUILD)
