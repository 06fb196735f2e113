# Thin wrapper over CMake presets. `make test` and `make play` install what they need.
PACKAGES := cmake ninja-build g++ clang clang-format libgtest-dev libgmock-dev libbenchmark-dev \
            nlohmann-json3-dev libfmt-dev libcli11-dev pkg-config libcurl4-openssl-dev \
            libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core xvfb xauth
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
JOBS ?= $(shell nproc)
SOURCES = find src tests bench -name '*.h' -o -name '*.cpp'

.PHONY: deps build build-debug build-strict build-dist test test-threads check-format ci play sim bench \
        format clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

# The everyday optimised build: no link-time optimisation, so a one-file change relinks in seconds.
build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target reefblade reefblade-sim

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# Every target of the optimised build with warnings as errors (optimisation finds warnings debug does not).
build-strict: deps
	cmake --preset release-strict
	cmake --build --preset release-strict -j $(JOBS)

# The distributable build, with link-time optimisation.
build-dist: deps
	cmake --preset dist
	cmake --build --preset dist -j $(JOBS) --target reefblade reefblade-sim

# Under a virtual display when xvfb-run is there (looked up after deps installed it), so the windowed
# test draws on a real X display.
test: build-debug
	@if command -v xvfb-run >/dev/null 2>&1; then xvfb-run -a ctest --preset debug -j $(JOBS); \
	else ctest --preset debug -j $(JOBS); fi

# The audio mixer's tests under ThreadSanitizer.
test-threads: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS) --target reefblade_thread_tests
	ctest --preset tsan -j $(JOBS)

check-format: deps
	@$(SOURCES) | xargs clang-format --dry-run --Werror

# What CI runs: the tests, then the stricter builds and checks.
ci: test build-strict test-threads check-format

play: build
	./build/release/reefblade

sim: build
	./build/release/reefblade-sim --matches 20 --seed 1

bench: deps
	cmake --preset dist
	cmake --build --preset dist -j $(JOBS) --target reefblade_bench
	./build/dist/reefblade_bench

format: deps
	$(SOURCES) | xargs clang-format -i

clean:
	rm -rf build
