# The two commands of the README: `make play` and `make test`, and the long run `make soak`. Each
# sets up the machine first.
JOBS ?= $(shell nproc)
ARGS ?=
# Without a display `make play` watches the bot play a level headless, its pictures in
# build/screenshots, in a data directory of its own that is removed afterwards: the demo never
# touches the player's save.
HAS_DISPLAY := $(or $(DISPLAY),$(WAYLAND_DISPLAY))
PLAY := ./build/release/main/dentist

.PHONY: setup play test soak bench format clang

setup:
	@./scripts/setup.sh

play: setup
	cmake --preset release
	cmake --build --preset release --target dentist -j $(JOBS)
ifneq ($(HAS_DISPLAY),)
	$(PLAY) $(ARGS)
else
	demo=$$(mktemp -d) && trap 'rm -rf "$$demo"' EXIT && \
	  $(PLAY) --data-dir "$$demo" $(if $(ARGS),$(ARGS),--screenshot-dir build/screenshots)
endif

test: setup
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

# The bot's hundred levels, optimised; `make test` has it play three under the sanitizers.
soak: setup
	cmake --preset release
	cmake --build --preset release --target dentist main_tests -j $(JOBS)
	ctest --preset soak

bench: setup
	cmake --preset release
	cmake --build --preset release --target benchmarks -j $(JOBS)
	./build/release/bench/benchmarks $(ARGS)

# Builds everything with clang 14 as a portability check.
clang: setup
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i
