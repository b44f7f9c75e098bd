# Entry points: `make run` starts the desktop program, `make test` builds and
# runs every test, then the core tests again under the sanitizers.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 10
GENERATOR  := -G Ninja

.PHONY: deps build run test test-asan bench cli fuzz clean

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-program $(BUILD)/swisspairs

cli: build
	@echo "$(BUILD)/swisspairs-cli"

test: deps
	@scripts/run-tests $(BUILD) $(ASAN_BUILD) $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Builds the deal-reader fuzz targets with clang, then runs each for
# FUZZ_SECONDS from the hand-written deal files (the corpus grows in build-fuzz).
FUZZ_READERS := pbn dlm dup bri
fuzz:
	@scripts/install-deps --fuzz
	cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	  -DSWISSPAIRS_BUILD_GUI=OFF -DSWISSPAIRS_BUILD_BENCH=OFF -DSWISSPAIRS_BUILD_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_deal_,$(FUZZ_READERS))
	@for r in $(FUZZ_READERS); do \
	  mkdir -p build-fuzz/corpus/$$r && cp tests/data/deals/four.$$r build-fuzz/corpus/$$r/ && \
	  echo "== fuzz_deal_$$r, $(FUZZ_SECONDS) s" && \
	  build-fuzz/fuzz/fuzz_deal_$$r -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus/$$r || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
