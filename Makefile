# Lexoma: top-level commands. `make run` and `make test` set up a fresh Debian
# machine with the packages each needs; `make install` installs Lexoma only.
PREFIX ?= /usr/local
# A shell that does not expand "~" after "=" hands it over as it stands.
INSTALL_PREFIX = $(patsubst ~%,$(HOME)%,$(PREFIX))
BUILD  ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
CMAKE_FLAGS ?=
# make test's builds turn every warning into an error; the others do not, so
# that a newer compiler's new warning never stops a user's build.
STRICT = -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
PLAIN = -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all bootstrap bootstrap-run bootstrap-web bootstrap-package bootstrap-test compile build run run-web \
	test test-unit test-asan test-tsan test-fuzz bench fuzz install package clean

all: build

bootstrap: bootstrap-test

bootstrap-run bootstrap-web bootstrap-package bootstrap-test:
	@sh scripts/bootstrap $(@:bootstrap-%=%)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_INSTALL_PREFIX=$(INSTALL_PREFIX) $(CMAKE_FLAGS)

# Builds with whatever is installed; never installs packages.
compile: $(BUILD)/build.ninja
	@cmake -S . -B $(BUILD) $(PLAIN) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build: bootstrap-run
	@$(MAKE) --no-print-directory compile

# Only the terminal program: not the tests, the benchmarks or the other tools.
run: bootstrap-run $(BUILD)/build.ninja
	@cmake -S . -B $(BUILD) $(PLAIN) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target lexoma
	cd samples && ../$(BUILD)/lexoma

# The web page on http://127.0.0.1:8080/ (WEB_FLAGS, e.g. --port=9000, go to lexoma-web).
# CMake runs again so that a build configured before Boost was
# installed finds it.
run-web: bootstrap-web $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) >/dev/null
	@$(MAKE) --no-print-directory compile
	@test -x $(BUILD)/lexoma-web || { echo "lexoma-web was not built: Boost is missing (Debian: libboost-dev)" >&2; exit 1; }
	$(BUILD)/lexoma-web $(WEB_FLAGS)

# Configures again first: a build configured before GoogleTest was installed
# has no tests yet. A skipped test fails the run (scripts/ctest-no-skips).
test-unit: bootstrap-test
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) --log-level=NOTICE $(STRICT)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && sh $(CURDIR)/scripts/ctest-no-skips --output-on-failure --no-tests=error -j $(JOBS)

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXOMA_SANITIZE=ON -DLEXOMA_E2E=OFF

test-asan: bootstrap-test
	@$(MAKE) --no-print-directory $(ASAN_BUILD)/build.ninja
	cmake -S . -B $(ASAN_BUILD) --log-level=NOTICE $(STRICT)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		sh $(CURDIR)/scripts/ctest-no-skips --output-on-failure --no-tests=error -j $(JOBS)

$(TSAN_BUILD)/build.ninja:
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXOMA_TSAN=ON -DLEXOMA_E2E=OFF

# Under ThreadSanitizer: the engine's tests (many ratings at once) and
# lexoma-score's hand-off of work between threads.
test-tsan: bootstrap-test
	@$(MAKE) --no-print-directory $(TSAN_BUILD)/build.ninja
	cmake -S . -B $(TSAN_BUILD) --log-level=NOTICE $(STRICT)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target lexoma_engine_tests lexoma_score_tests
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 ./lexoma_engine_tests
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 ./lexoma_score_tests --gtest_filter='OrderedPipeline.*'

test-fuzz: bootstrap-test
	@if [ -f scripts/fuzz ]; then sh scripts/fuzz short; else echo "fuzz: no fuzz targets yet"; fi

test: test-unit test-asan test-tsan test-fuzz

bench: bootstrap-test
	@$(MAKE) --no-print-directory compile
	cmake --build $(BUILD) --target bench
	sh bench/run

fuzz: bootstrap-test
	sh scripts/fuzz long

# Stripped programs, the man pages, the shell completion, the documents, the
# library and, where it is built, the Python module with lexoma-corpus.
install: compile
	cmake --install $(BUILD) --prefix $(INSTALL_PREFIX) --strip

# The Debian packages (debian/), built from a clean copy of the sources, into $(BUILD)/.
package: bootstrap-package
	JOBS=$(JOBS) sh scripts/build-packages $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) build-fuzz
