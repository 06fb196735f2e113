# Thin wrapper over CMake presets. `make test` and `make play` install what they need.
PACKAGES := cmake ninja-build g++ clang clang-format libgtest-dev libgmock-dev libbenchmark-dev \
            nlohmann-json3-dev libfmt-dev libcli11-dev pkg-config libcurl4-openssl-dev \
            libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core xvfb xauth
# What installing, packaging and their test need besides: man pages from the help texts, the desktop entry's
# and the metainfo's validators, the Debian package tools.
INSTALL_PACKAGES := help2man gzip desktop-file-utils appstream dpkg-dev file xvfb xauth
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
# Where `make install` puts the game (DESTDIR, when set, is put in front, as packagers expect), and which
# build it installs: the distributable one.
PREFIX ?= /usr/local
INSTALL_PRESET ?= dist
# What the last install wrote, DESTDIR included (CMake's own manifest is rewritten by every packaging run).
INSTALLED_LIST = build/$(INSTALL_PRESET)/installed_files.txt
JOBS ?= $(shell nproc)
SOURCES = find src tests bench fuzz -name '*.h' -o -name '*.cpp'
# Only `make fuzz` needs clang's fuzzing runtime, only `make soak` GNU time, and only `make bench` Box2D (the
# yardstick of the trigger comparison).
BENCH_PACKAGES := libbox2d-dev
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
SOAK_PACKAGES := time
FUZZERS := prefs_store_fuzz content_tables_fuzz arena_values_fuzz text_list_fuzz wav_loader_fuzz
FUZZ_SECONDS ?= 60
SOAK_MATCHES ?= 200

# The browser build: Debian's emscripten (its tools need npm's acorn, kept in build/web-tools, never
# global), the header-only libraries and stb_truetype; its test drives Debian's Chromium through npm's
# playwright-core (no browser download).
WEB_PACKAGES := cmake ninja-build python3 emscripten libstb-dev nlohmann-json3-dev libfmt-dev libcli11-dev \
                fonts-dejavu-core
WEB_TEST_PACKAGES := chromium
WEB_TOOLS := build/web-tools
WEB_NODE = NODE_PATH=$(CURDIR)/$(WEB_TOOLS)/node_modules
# `make serve` listens here; HOST=0.0.0.0 lets a phone on the same network open the game.
HOST ?= 127.0.0.1
PORT ?= 8080

.PHONY: deps deps-install build build-debug build-strict build-dist test test-threads check-format ci play sim \
        bench format clean install uninstall package test-install screenshot screenshots fuzz soak \
        web web-deps serve test-web

# Installs the Debian packages of $(1) that are missing (apt-get update only then).
define apt_install
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call apt_install,$(PACKAGES))

deps-install: deps
	$(call apt_install,$(INSTALL_PACKAGES))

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

# What CI runs: the tests and the installed game's check, the stricter builds and checks, the browser test.
ci: test test-install build-strict test-threads check-format test-web

# Everything an install holds, built in $(INSTALL_PRESET): the programs, the icon and the man pages.
build-install: deps-install
	cmake --preset $(INSTALL_PRESET)
	cmake --build --preset $(INSTALL_PRESET) -j $(JOBS) --target reefblade reefblade-sim reefblade_icons reefblade_man

# `sudo` only when the target folder (or the nearest one that exists) is not writable.
install: build-install
	@dest="$(DESTDIR)$(PREFIX)"; probe="$$dest"; while [ ! -e "$$probe" ]; do probe=$$(dirname "$$probe"); done; \
	if [ -w "$$probe" ]; then sudo=""; else sudo="$(SUDO)"; fi; \
	DESTDIR="$(DESTDIR)" $$sudo cmake --install build/$(INSTALL_PRESET) --prefix "$(PREFIX)" && \
	sed 's|^|$(DESTDIR)|' build/$(INSTALL_PRESET)/install_manifest.txt >$(INSTALLED_LIST)

# Removes every file the last `make install` of $(INSTALL_PRESET) wrote, wherever it went.
uninstall:
	@list=$(INSTALLED_LIST); \
	if [ ! -f "$$list" ]; then echo "uninstall: nothing installed from build/$(INSTALL_PRESET)" >&2; exit 1; fi; \
	probe=$$(dirname "$$(head -n 1 "$$list")"); \
	while [ ! -e "$$probe" ]; do probe=$$(dirname "$$probe"); done; \
	if [ -w "$$probe" ]; then sudo=""; else sudo="$(SUDO)"; fi; \
	$$sudo scripts/uninstall.sh "$$list" && rm -f "$$list"

# The Debian package of the distributable build: build/dist/package/reefblade_VERSION_ARCH.deb.
package:
	$(MAKE) build-install INSTALL_PRESET=dist
	cd build/dist && cpack -G DEB

# Installs the build `make test` made into a scratch DESTDIR and checks the installed game from there.
test-install:
	$(MAKE) build-install INSTALL_PRESET=debug
	scripts/test_install.sh debug

# Every screen and popup at every screen shape, for review: build/screenshots/tour/NAME-SHAPE.png.
screenshots: build
	@tour="./build/release/reefblade --screenshots build/screenshots/tour"; \
	if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then \
	xvfb-run -a -s "-screen 0 1920x1700x24" $$tour; else $$tour; fi

# The metainfo's screenshot: an arena match half a minute in, played by the autopilot.
screenshot: build
	mkdir -p build/screenshots
	@shot="./build/release/reefblade --screenshot build/screenshots/arena.png --frames 1800 --autopilot --seed 1 --data-dir build/screenshots/profile"; \
	if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then xvfb-run -a $$shot; else $$shot; fi

play: build
	./build/release/reefblade

sim: build
	./build/release/reefblade-sim --matches 20 --seed 1

bench:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(BENCH_PACKAGES)"
	cmake --preset dist
	cmake --build --preset dist -j $(JOBS) --target reefblade_bench reefblade reefblade-sim
	./build/dist/reefblade_bench
	@echo "simulator, 20 matches:"; ./build/dist/reefblade-sim --matches 20 --seed 1 | tail -n 1
	./build/dist/reefblade-sim --bots 2000 --immortal --frames 300
	./bench/window_bench.sh ./build/dist/reefblade build/dist/bench-profile

# Each fuzzer runs FUZZ_SECONDS over its seed corpus (fuzz/corpus/, read only) and the inputs it found before
# (build/fuzz/corpus/). A crash stops here with its log; the input that crashed is left in build/fuzz/crashes/.
fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(FUZZ_PACKAGES)"
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@for f in $(FUZZERS); do \
	  mkdir -p build/fuzz/corpus/$$f build/fuzz/crashes; \
	  echo "fuzzing $$f for $(FUZZ_SECONDS) s"; \
	  if ! ./build/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -artifact_prefix=build/fuzz/crashes/$$f- \
	       build/fuzz/corpus/$$f fuzz/corpus/$$f > build/fuzz/$$f.log 2>&1; then \
	    tail -n 40 build/fuzz/$$f.log; echo "$$f failed; the input is in build/fuzz/crashes/"; exit 1; \
	  fi; \
	  grep -E '^Done [0-9]+ runs' build/fuzz/$$f.log | sed "s/^/$$f: /"; \
	done

# SOAK_MATCHES headless matches of the sanitized debug build, with the peak memory after 20 and after all.
# The sanitizer's quarantine of freed blocks is off, so the peak is the game's own memory, not a cache that
# fills over the first minutes; leaks are still checked at exit.
soak: build-debug
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(SOAK_PACKAGES)"
	@for n in 20 $(SOAK_MATCHES); do \
	  ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 \
	  /usr/bin/time -f "$$n matches: peak memory %M KB" ./build/debug/reefblade-sim --matches $$n --seed 1 \
	    > build/debug/soak-$$n.txt || exit 1; \
	  tail -n 1 build/debug/soak-$$n.txt; \
	done

# Installs npm's $(1) into build/web-tools when it is not there yet (and npm itself when missing).
define npm_install
	@if ! command -v npm >/dev/null 2>&1; then \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends npm; \
	fi
	@for p in $(1); do [ -f $(WEB_TOOLS)/node_modules/$$p/package.json ] || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then npm install --prefix $(WEB_TOOLS) --no-audit --no-fund --loglevel=error $$missing; fi
endef

web-deps:
	$(call apt_install,$(WEB_PACKAGES))
	$(call npm_install,acorn)

# The page in build/web/: index.html, reefblade.js, reefblade.wasm and reefblade.data (content and fonts).
web: web-deps
	$(WEB_NODE) cmake --preset web
	$(WEB_NODE) cmake --build --preset web -j $(JOBS)

# Serves build/web/ on HOST:PORT and prints the address to open (every address of this machine when
# HOST=0.0.0.0, for a phone on the same network).
serve: web
	@if [ "$(HOST)" = "0.0.0.0" ]; then \
	  for a in $$(hostname -I 2>/dev/null); do case $$a in *:*) ;; *) echo "serving the game at http://$$a:$(PORT)/";; esac; done; \
	else echo "serving the game at http://$(HOST):$(PORT)/"; fi
	@exec python3 -m http.server $(PORT) --bind $(HOST) --directory build/web >/dev/null

# The page played as a phone plays it, in Debian's headless Chromium (tests/web/web_test.js).
test-web: web
	$(call apt_install,$(WEB_TEST_PACKAGES))
	$(call npm_install,playwright-core)
	$(WEB_NODE) node tests/web/web_test.js

format: deps
	$(SOURCES) | xargs clang-format -i

clean:
	rm -rf build
