# Shardline: one command per job; each sets the machine up first.
# make play | make test | make demo | make bench

PACKAGES := cmake ninja-build pkg-config g++ clang libclang-rt-14-dev \
  nlohmann-json3-dev duktape-dev libbox2d-dev librecast-dev \
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev \
  libtbb-dev googletest libgtest-dev libbenchmark-dev fonts-dejavu-core

JOBS ?= $(shell nproc)
APP := build/release/app/shardline

.PHONY: deps app play test demo bench fuzz clean

deps:
	@./tools/install-deps.sh $(PACKAGES)

build/%/build.ninja: deps
	@cmake --preset $* >/dev/null

# The game alone, which is all that play and demo run; test and bench build the rest.
app: build/release/build.ninja
	@cmake --build --preset release -j $(JOBS) --target shardline

# Without a display this is said before the build, which takes a while; the game is still built,
# for 'make demo'.
NO_DISPLAY = [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]

play:
	@if $(NO_DISPLAY); then \
	  echo "No display found (DISPLAY is not set): the game needs a window. Building it anyway, for 'make demo'."; \
	fi
	@$(MAKE) --no-print-directory app
	@if $(NO_DISPLAY); then \
	  echo "No display found (DISPLAY is not set): the game needs a window."; \
	  echo "Run 'make demo' to play the game headless instead."; \
	  exit 1; \
	fi
	@$(APP)

# The whole game headless, from the main menu through two lost battles and back.
demo: app
	@$(APP) --headless --seconds 600 --input Resources/demo/full-game.txt

# Each build's tests keep the trace of one seeded battle: the two builds must have played it alike.
test: deps
	@cmake --preset debug >/dev/null && cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug
	@cmake --preset asan >/dev/null && cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan
	@cmp -s build/debug/determinism-trace.txt build/asan/determinism-trace.txt || \
	  { echo "The debug and ASan builds played the seeded battle differently:"; \
	    diff build/debug/determinism-trace.txt build/asan/determinism-trace.txt | head -6; exit 1; }
	@$(MAKE) --no-print-directory fuzz

fuzz: deps
	@cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j $(JOBS)
	@./tools/run-fuzzers.sh build/fuzz/fuzz

bench: build/release/build.ninja
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@./tools/run-benchmarks.sh build/release/bench

clean:
	@rm -rf build
