# The two commands of the README: `make play` and `make test`.
BUILD      ?= build
BUILD_SAN  ?= build-san
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
# make fuzz-long: seconds for each harness, and FUZZ=name for one harness only.
FUZZ_SECONDS ?= 600
FUZZ         ?=

.PHONY: play gallery test deps configure build build-san fuzz fuzz-long bench format format-check clean

# Builds only the game and its pictures, then starts it.
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target quorvel
	$(BUILD)/bin/quorvel

# Builds the gallery, a page for every area of the library, and starts it.
gallery: configure
	cmake --build $(BUILD) -j $(JOBS) --target ym-gallery
	$(BUILD)/bin/ym-gallery

test: build build-san fuzz format-check
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD_SAN) && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD_FUZZ) && ctest --output-on-failure -j $(JOBS) -LE long

deps:
	tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# AddressSanitizer + UndefinedBehaviorSanitizer build; `make test` runs every test in it too.
build-san: deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DYM_SANITIZE=ON -DYM_BENCHMARKS=OFF
	cmake --build $(BUILD_SAN) -j $(JOBS)

# The fuzz harnesses of fuzz/: clang, libFuzzer, ASan+UBSan, in their own build.
fuzz: deps
	cmake -S . -B $(BUILD_FUZZ) -DYM_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

# Each harness searches for FUZZ_SECONDS, one after another (the machine's
# cores are better spent on one search at a time); what it finds lands in
# fuzz/<name>/seeds/.
fuzz-long: fuzz
	cd $(BUILD_FUZZ) && YM_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --output-on-failure -L long \
	  --timeout $$(( $(FUZZ_SECONDS) + 600 )) $(if $(FUZZ),-R '^fuzz-long\.$(FUZZ)$$')

bench: build
	for b in $(BUILD)/bench/bench_* $(BUILD)/bin/bench_*; do $$b || exit 1; done

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
