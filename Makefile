# make        build the six programs and the data directory into build/
# make run    install what the desktop tutorial needs, build, start it in a window
# make test   install what is needed, build, run every test, then again under
#             AddressSanitizer and UndefinedBehaviorSanitizer
# make web    the browser build: a static site in build/web/
# make serve  make web, then serve it on 127.0.0.1 (or HOST, e.g. HOST=0.0.0.0 for a classroom) port 8000 (or PORT)
# make dist   for a classroom, in build/dist/: the one-file rhetoric.html, the
#             offline site, rhetoric-site.zip, the Debian package
# make fuzz   every fuzz target for FUZZ_SECONDS (default 600) with FUZZ_WORKERS processes
# make soak   the random-key soak: a million keys through both programs under the sanitizers
# make bench  build and run the benchmarks (bench-studio: the course studio's check and preview, in the browser)
# make measure  the desktop's and the browser's CPU in the tutorial's quiet phases
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 600
FUZZ_WORKERS ?= 1

.PHONY: bench-studio measure all deps run test sanitize-build test-sanitize test-web test-dist test-hardening web serve dist fuzz soak bench clean

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	scripts/build $(BUILD) $(JOBS)

deps:
	scripts/install-deps test

run:
	scripts/install-deps run
	$(MAKE) all
	scripts/start-tutorial $(BUILD)

test: deps
	$(MAKE) all CMAKE_FLAGS=-DRHETORIC_TESTS=ON
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitize
	$(MAKE) test-hardening
	$(MAKE) test-web
	$(MAKE) test-dist

sanitize-build:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DRHETORIC_SANITIZE=ON -DRHETORIC_DESKTOP=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Short runs of the fuzz targets over their corpora, and a short soak, so that a regression fails.
test-hardening: sanitize-build
	scripts/fuzz 5
	scripts/soak --keys 20000 --build $(SANITIZE_BUILD)

fuzz: deps
	scripts/fuzz $(FUZZ_SECONDS) $(FUZZ_WORKERS)

soak: deps sanitize-build
	scripts/soak --keys 1000000 --build $(SANITIZE_BUILD)

web:
	scripts/install-deps web
	$(MAKE) all
	scripts/build-web $(BUILD)

serve: web
	scripts/serve-web $(BUILD)/web $(PORT)

test-web: web
	node tests/web/web_test.mjs $(BUILD)
	node tests/web/page_test.mjs $(BUILD)
	node tests/web/studio_test.mjs $(BUILD)

dist: web
	scripts/build-dist $(BUILD)

test-dist: dist
	node tests/web/dist_test.mjs $(BUILD)
	tests/deb_test.sh $(BUILD)

measure: deps web
	scripts/measure-desktop-cpu $(BUILD) 3
	node tests/web/measure_browser_cpu.mjs $(BUILD)
	node tests/web/measure_first_frame.mjs $(BUILD)

bench: deps
	$(MAKE) all CMAKE_FLAGS=-DRHETORIC_TESTS=ON
	$(BUILD)/bench/pc_bench
	$(BUILD)/bench/glyph_bench_mono
	$(BUILD)/bench/glyph_bench_color
	if [ -n "$$DISPLAY" ]; then $(BUILD)/bench/present_bench; \
	else xvfb-run -a -s "-screen 0 1600x1200x24" $(BUILD)/bench/present_bench; fi

bench-studio: deps web
	node bench/studio_bench.mjs $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-web build-fuzz
