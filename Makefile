# The commands a user types. Each one installs what it needs and is missing
# first (tools/install-deps.sh holds one list per need), and builds only the
# parts it uses: `make run` the program, `make test` the tests as well.
MAKEFLAGS += --no-print-directory
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
CTEST_FLAGS ?=

SANITIZE_NEED :=
ifeq ($(SANITIZE),1)
SANITIZE_NEED := sanitize
BUILD_DIR := build-sanitize
CMAKE_FLAGS += -DZONARO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZONARO_BUILD_BENCH=OFF
export ASAN_OPTIONS := detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS := suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
endif

.PHONY: all build test run demo bench clean install package fuzz fuzz-merge format

all: build

# $(call configure,PART...): configures BUILD_DIR the first time with only
# the given optional parts (TESTS, BENCH) on; later, turns on a given part
# that is still off. A part once on stays on, so `make run` after `make test`
# rebuilds nothing.
define configure
@cache=$(BUILD_DIR)/CMakeCache.txt; parts=; \
	for part in $(1); do \
	  grep -qs "^ZONARO_BUILD_$$part:BOOL=ON" $$cache || parts="$$parts -DZONARO_BUILD_$$part=ON"; \
	done; \
	if [ ! -f $$cache ]; then \
	  cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DZONARO_BUILD_TESTS=OFF -DZONARO_BUILD_BENCH=OFF $$parts; \
	elif [ -n "$$parts" ]; then \
	  cmake $(BUILD_DIR) $$parts; \
	fi
endef

build:
	@tools/install-deps.sh build $(SANITIZE_NEED)
	$(call configure)
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test:
	@tools/install-deps.sh build test $(SANITIZE_NEED)
	$(call configure,TESTS)
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@cd $(BUILD_DIR) && ctest --output-on-failure --timeout 300 -j $(JOBS) $(CTEST_FLAGS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "Zonaro needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set); try it in a virtual display with 'make demo', which saves a screenshot to $(BUILD_DIR)/screenshots/." >&2; \
	  exit 1; \
	fi; \
	./$(BUILD_DIR)/zonaro

demo: build
	@tools/install-deps.sh demo
	@tools/demo.sh $(BUILD_DIR)

bench:
	@tools/install-deps.sh build bench
	$(call configure,BENCH)
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@for b in $(BUILD_DIR)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf build build-sanitize build-fuzz

# The libFuzzer targets, each run for FUZZ_SECONDS in its own clang build,
# on a working copy of tests/fuzz/corpus/ in FUZZ_BUILD_DIR; the source tree
# stays as it is. `make fuzz-merge` then adds the inputs that add coverage to
# tests/fuzz/corpus/<target>/, to be committed when worth keeping.
FUZZ_SECONDS ?= 60
FUZZ_BUILD_DIR ?= build-fuzz
fuzz:
	@tools/install-deps.sh build fuzz
	@tools/fuzz.sh run $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(JOBS)

fuzz-merge:
	@tools/install-deps.sh build fuzz
	@tools/fuzz.sh merge $(FUZZ_BUILD_DIR)

# Lays out the C++ sources by .clang-format.
format:
	@tools/install-deps.sh format
	@tools/format.sh

# Installs into $(DESTDIR)$(PREFIX): the program and its data files in
# lib/zonaro/, a bin/zonaro link, the desktop entry, icons and AppStream data.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(BUILD_DIR)/package/.
package: build
	@tools/install-deps.sh package
	@cd $(BUILD_DIR) && cpack -G DEB
