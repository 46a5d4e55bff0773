# The commands a user types. Each one installs what is missing first.
MAKEFLAGS += --no-print-directory
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
CTEST_FLAGS ?=

ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
CMAKE_FLAGS += -DZONARO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZONARO_BUILD_BENCH=OFF
export ASAN_OPTIONS := detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS := suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
endif

.PHONY: all deps build test run demo bench clean install package fuzz

all: build

deps:
	@tools/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --timeout 300 -j $(JOBS) $(CTEST_FLAGS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "Zonaro needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set); try it in a virtual display with 'make demo', which saves a screenshot to $(BUILD_DIR)/screenshots/."; \
	else \
	  ./$(BUILD_DIR)/zonaro; \
	fi

demo: build
	@tools/demo.sh $(BUILD_DIR)

bench: build
	@for b in $(BUILD_DIR)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf build build-sanitize

# The libFuzzer targets, each run for FUZZ_SECONDS in its own clang build;
# new inputs that add coverage are merged into tests/fuzz/corpus/<target>/.
FUZZ_SECONDS ?= 60
FUZZ_BUILD_DIR ?= build-fuzz
fuzz: deps
	@tools/fuzz.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(JOBS)

# Installs into $(DESTDIR)$(PREFIX): the program and its data files in
# lib/zonaro/, a bin/zonaro link, the desktop entry, icons and AppStream data.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(BUILD_DIR)/package/.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB
