# The two commands of the README: `make run [APP=lifegame|trigstudy|funcplot] [ARGS=...]` and
# `make test`.
APP ?= lifegame
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps deps-run build test-asan test-tsan bench measure-window fuzz long-run valgrind \
        deps-package package package-check install web web-single serve test-web long-run-web

# What building and running the programs needs; `deps` adds the tests' and benchmarks' packages.
deps-run:
	@tools/ensure-deps.sh run

deps:
	@tools/ensure-deps.sh test

# Everything: programs, tests, benchmarks.
build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTG_TESTS=ON -DTG_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# A new build folder is configured without tests and benchmarks, so that running, packaging and
# installing need none of their packages; an existing one is used as it is.
CONFIGURE_NEW_BUILD = [ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTG_TESTS=OFF -DTG_BENCH=OFF >/dev/null

# Only the program.
run: deps-run
	@$(CONFIGURE_NEW_BUILD)
	@cmake --build $(BUILD) -j $(JOBS) --target $(APP)
	@$(BUILD)/bin/$(APP) $(ARGS)

test: build
	@tools/with-xvfb.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The Debian package: $(BUILD)/teaching-graphics_<version>_<arch>.deb.
deps-package:
	@tools/ensure-deps.sh package

package: deps-package
	@$(CONFIGURE_NEW_BUILD)
	@cmake --build $(BUILD) -j $(JOBS) --target package

# The package's files under PREFIX instead of /usr, without a package; everything is built first,
# so that it also works after `make run`.
PREFIX ?= /usr/local

install: deps-run
	@$(CONFIGURE_NEW_BUILD)
	@cmake --build $(BUILD) -j $(JOBS)
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The package built, checked with lintian, installed with apt-get, each program run from
# /usr/bin (its version and its window under Xvfb), and removed again. As root.
package-check: build
	@tools/package-check.sh $(BUILD)

# Programs in a real window load system libraries (libdbus through SDL) whose allocations are never
# freed, so leak checks are left to the headless tests, which run the same drawing and input code.
test-asan: deps
	@cmake --preset asan >/dev/null && cmake --build build-asan -j $(JOBS)
	@tools/with-xvfb.sh ctest --test-dir build-asan --output-on-failure -j $(JOBS) -LE xvfb
	@ASAN_OPTIONS=detect_leaks=0 tools/with-xvfb.sh ctest --test-dir build-asan --output-on-failure -L xvfb

test-tsan: deps
	@cmake --preset tsan >/dev/null && cmake --build build-tsan -j $(JOBS)
	@TSAN_OPTIONS=suppressions=$(CURDIR)/graphics/testing/tsan-suppressions.txt \
	  tools/with-xvfb.sh ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L "concurrency|xvfb"

# Figures only, never pass or fail on speed: the frame benchmarks beside the peer libraries.
bench: build
	@tools/bench.sh $(BUILD)

# Frame rates in the real window beside the headless one, time to first picture, idle processor
# time and peak memory of each program, under a private Xvfb server.
measure-window: build
	@tools/measure-window.sh $(BUILD)

# Each fuzzer for FUZZ_SECONDS (default 60) in its own clang build.
fuzz: deps
	@tools/fuzz.sh $(FUZZ_SECONDS)

# Each program in the real window under scripted input, resident memory sampled.
long-run: build
	@tools/long-run.sh $(BUILD)

# The headless end-to-end tests under valgrind memcheck.
valgrind: build
	@tools/valgrind.sh $(BUILD)

# The browser build: the site in $(WEB_BUILD)/site, ready to copy to any static web host. The
# desktop build bakes the glyphs, draws the icons and the reference frames; Emscripten builds the
# rest.
WEB_BUILD ?= build-web
PORT ?= 8000
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

web:
	@tools/ensure-deps.sh run
	@tools/ensure-web-deps.sh build
	@$(CONFIGURE_NEW_BUILD)
	@cmake --build $(BUILD) -j $(JOBS) --target baked_glyphs frame_prints desktop_files lifegame \
	  trigstudy funcplot
	@$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DTG_TESTS=OFF \
	  -DTG_BENCH=OFF -DTG_BAKED_GLYPHS=$(abspath $(BUILD))/web/glyphs.bin \
	  -DTG_DESKTOP_ICONS=$(abspath $(BUILD))/desktop/icons >/dev/null
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "the site: $(WEB_BUILD)/site"

# The site as one file that opens from a disk or a course platform without a server:
# $(WEB_BUILD)/teaching-graphics.html, the three programs and the module inside.
web-single: web
	@node web/single/make_single.mjs $(WEB_BUILD)/site $(WEB_BUILD)/teaching-graphics.html

# Serves the site on this machine and prints the address; Ctrl+C ends it.
serve: web
	@node web/serve.mjs $(WEB_BUILD)/site $(PORT)

# The desktop and WebAssembly builds' frames compared, then the site in Chromium and Firefox.
test-web: web-single
	@tools/ensure-web-deps.sh test
	@cmake --build $(BUILD) -j $(JOBS) --target trigstudy
	@tools/test-web.sh $(BUILD) $(WEB_BUILD)

# Each program in each browser for LONG_RUN_SECONDS (default 600) under scripted input, memory
# sampled; not in CI (an hour).
LONG_RUN_SECONDS ?= 600
long-run-web: web
	@tools/ensure-web-deps.sh test
	@SITE=$(WEB_BUILD)/site node web/tests/long_run.mjs $(LONG_RUN_SECONDS)
