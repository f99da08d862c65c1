# Shardline: one command per job; each sets the machine up first.
# make play | make test | make demo | make bench

PACKAGES := cmake ninja-build pkg-config g++ clang libclang-rt-14-dev \
  nlohmann-json3-dev duktape-dev libbox2d-dev librecast-dev \
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev \
  libtbb-dev googletest libgtest-dev libbenchmark-dev fonts-dejavu-core

JOBS ?= $(shell nproc)
APP := build/release/app/shardline

.PHONY: deps play test demo bench fuzz clean

deps:
	@./tools/install-deps.sh $(PACKAGES)

build/%/build.ninja: deps
	@cmake --preset $* >/dev/null

release: build/release/build.ninja
	@cmake --build --preset release -j $(JOBS)

play: release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found (DISPLAY is not set): the game needs a window."; \
	  echo "Run 'make demo' to play a battle headless instead."; \
	  exit 1; \
	fi
	@$(APP)

demo: release
	@$(APP) --headless --seconds 30

test: deps
	@cmake --preset debug >/dev/null && cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug
	@cmake --preset asan >/dev/null && cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan
	@$(MAKE) --no-print-directory fuzz

fuzz: deps
	@cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j $(JOBS)
	@./tools/run-fuzzers.sh build/fuzz/fuzz

bench: release
	@./tools/run-benchmarks.sh build/release/bench

clean:
	@rm -rf build
