# The two commands of the README: `make play` and `make test`, and the long run `make soak`. Each
# sets up the machine first.
JOBS ?= $(shell nproc)
ARGS ?=
# WEB=1: `make test` also builds the web page when there is none, for its browser tests.
WEB ?=
# Without a display `make play` watches the bot play a level headless, its pictures in
# build/screenshots, in a data directory of its own that is removed afterwards: the demo never
# touches the player's save.
HAS_DISPLAY := $(or $(DISPLAY),$(WAYLAND_DISPLAY))
PLAY := ./build/release/main/dentist

.PHONY: setup play test soak bench format clang fuzz web web-test serve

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
	@if [ -f build/web/index.html ] || [ -n "$(WEB)" ]; then $(MAKE) --no-print-directory web-test; \
	else echo "test: no web build (make web, or make test WEB=1), so no browser tests"; fi

# The bot's hundred levels, optimised; `make test` has it play three under the sanitizers. Then,
# in the test build, twenty minutes of the monkey per seed and runs killed during their saves.
soak: setup
	cmake --preset release
	cmake --build --preset release --target dentist main_tests -j $(JOBS)
	ctest --preset soak
	cmake --preset test
	cmake --build --preset test --target dentist main_tests -j $(JOBS)
	ctest --preset soak-sanitized -j $(JOBS)

bench: setup
	cmake --preset release
	cmake --build --preset release --target benchmarks -j $(JOBS)
	./build/release/bench/benchmarks $(ARGS)

# The game as a web page in build/web (index.html, index.js, index.wasm). The browser has no ICU: the
# desktop build writes the culture table from it first.
web: setup
	./scripts/setup-web.sh
	cmake --preset release
	cmake --build --preset release --target culture_table -j $(JOBS)
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# The page brought up to date, then played in headless Chromium at a phone's size, by touch.
web-test: web
	node --test tests/web/

# Serves build/web on port PORT of every interface, so a phone on the same network can open it.
PORT ?= 8080
serve: web
	node tests/web/serve.mjs $(PORT)

# Builds everything with clang 14 as a portability check.
clang: setup
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, from its seed corpus in tests/fuzz/corpus; what it finds stays in
# build/fuzz/corpus, a crashing input in build/fuzz/artifacts.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := save_reader preference_store
fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzzers -j $(JOBS)
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$target build/fuzz/artifacts; \
	  ./build/fuzz/tests/fuzz/$${target}_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	    -artifact_prefix=build/fuzz/artifacts/$$target- build/fuzz/corpus/$$target tests/fuzz/corpus/$$target \
	    || exit 1; \
	done

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i
