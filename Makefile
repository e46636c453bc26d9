# Lexoma: top-level commands. `make run` and `make test` set up a fresh machine.
PREFIX ?= /usr/local
BUILD  ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all bootstrap build run run-web test test-unit test-asan test-fuzz bench fuzz install package clean

all: build

bootstrap:
	@sh scripts/bootstrap

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS)

build: bootstrap $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd samples && ../$(BUILD)/lexoma

# The web page on http://127.0.0.1:8080/ (WEB_FLAGS, e.g. --port=9000, go to lexoma-web).
run-web: build
	@test -x $(BUILD)/lexoma-web || { echo "lexoma-web was not built: cpp-httplib is missing (Debian: libcpp-httplib-dev)" >&2; exit 1; }
	$(BUILD)/lexoma-web $(WEB_FLAGS)

test-unit: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXOMA_SANITIZE=ON -DLEXOMA_E2E=OFF

test-asan: bootstrap $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

test-fuzz: bootstrap
	@if [ -f scripts/fuzz ]; then sh scripts/fuzz short; else echo "fuzz: no fuzz targets yet"; fi

test: test-unit test-asan test-fuzz

bench: build
	cmake --build $(BUILD) --target bench
	sh bench/run

fuzz: bootstrap
	sh scripts/fuzz long

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
