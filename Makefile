# The two commands of the README: `make run [APP=lifegame|trigstudy|funcplot]` and `make test`.
APP ?= lifegame
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps build test-asan test-tsan

deps:
	@tools/ensure-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/$(APP)

test: build
	@tools/with-xvfb.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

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
