# The two commands of the README: `make play` and `make test`.
BUILD      ?= build
BUILD_SAN  ?= build-san
JOBS       ?= $(shell nproc)

.PHONY: play gallery test deps configure build build-san bench format format-check clean

# Builds only the game and its pictures, then starts it.
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target quorvel
	$(BUILD)/bin/quorvel

# Builds the gallery, a page for every area of the library, and starts it.
gallery: configure
	cmake --build $(BUILD) -j $(JOBS) --target ym-gallery
	$(BUILD)/bin/ym-gallery

test: build build-san format-check
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD_SAN) && ctest --output-on-failure -j $(JOBS)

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

bench: build
	for b in $(BUILD)/bench/bench_* $(BUILD)/bin/bench_*; do $$b || exit 1; done

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
