# Thin wrapper over CMake presets. `make test` and `make play` install what they need.
PACKAGES := cmake ninja-build g++ clang libgtest-dev libgmock-dev libbenchmark-dev \
            nlohmann-json3-dev libfmt-dev libcli11-dev pkg-config \
            libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core xvfb xauth
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: deps build build-debug test play sim bench format clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target reefblade reefblade-sim

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# Under a virtual display when xvfb-run is there (looked up after deps installed it), so the windowed
# test draws on a real X display.
test: build-debug
	@if command -v xvfb-run >/dev/null 2>&1; then xvfb-run -a ctest --preset debug -j $(JOBS); \
	else ctest --preset debug -j $(JOBS); fi

play: build
	./build/release/reefblade

sim: build
	./build/release/reefblade-sim --matches 20 --seed 1

bench: build
	cmake --build --preset release -j $(JOBS) --target reefblade_bench
	./build/release/reefblade_bench

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
