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

.PHONY: all build program test run demo bench clean install package fuzz fuzz-merge format

INSTALL_DEPS = ZONARO_INSTALL_LOG=$(BUILD_DIR)/install.log tools/install-deps.sh
BUILD = tools/build.sh $(BUILD_DIR) $(JOBS)

# `make run` without a desktop session says so in one line and ends with
# exit code 1, before anything is installed or built. A failed recipe and
# $(error) would each add a line of make's own; on SIGQUIT make ends at
# once, with that exit code and no words (should the signal be ignored,
# $(error) ends it all the same).
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
no_display := Zonaro needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set); try it in a virtual display with 'make demo', which saves a screenshot to $(BUILD_DIR)/screenshots/.
$(shell echo "$(no_display)" >&2; kill -QUIT $$PPID)
$(error $(no_display))
endif
endif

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

# Everything configured: the program, its tools and data, and the tests or
# benchmarks once a command turned them on.
build:
	@$(INSTALL_DEPS) build $(SANITIZE_NEED)
	$(call configure)
	@$(BUILD)

# Only the program and its data files, whatever else is configured.
program:
	@$(INSTALL_DEPS) build $(SANITIZE_NEED)
	$(call configure)
	@$(BUILD) zonaro

test:
	@$(INSTALL_DEPS) build test $(SANITIZE_NEED)
	$(call configure,TESTS)
	@$(BUILD)
	@tools/test.sh $(BUILD_DIR) $(JOBS) $(CTEST_FLAGS)

# A program that ends with an error has said why in its own line: make
# then ends with exit code 1 and no line of its own (on SIGQUIT it exits at
# once, without the "*** Error" line a failed recipe gives).
run: program
	@./$(BUILD_DIR)/zonaro || kill -QUIT $$PPID

demo: program
	@$(INSTALL_DEPS) demo
	@tools/demo.sh $(BUILD_DIR)

bench:
	@$(INSTALL_DEPS) build bench
	$(call configure,BENCH)
	@$(BUILD)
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
	@$(INSTALL_DEPS) build fuzz
	@tools/fuzz.sh run $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(JOBS)

fuzz-merge:
	@$(INSTALL_DEPS) build fuzz
	@tools/fuzz.sh merge $(FUZZ_BUILD_DIR)

# Lays out the C++ sources by .clang-format.
format:
	@$(INSTALL_DEPS) format
	@tools/format.sh

# Installs into $(DESTDIR)$(PREFIX): the program and its data files in
# lib/zonaro/, a bin/zonaro link, the desktop entry, icons and AppStream data.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(BUILD_DIR)/package/.
package: build
	@$(INSTALL_DEPS) package
	@cd $(BUILD_DIR) && cpack -G DEB
