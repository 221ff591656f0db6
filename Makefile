# Set-up, build, run and test. Each target installs what a fresh Debian machine lacks first.
BUILD ?= build
JOBS  ?= $(shell nproc)
PACKAGES = cmake ninja-build g++ pkg-config qt6-base-dev qt6-pdf-dev libgl-dev libmpfr-dev libgmp-dev \
           libgtest-dev libgmock-dev googletest xvfb xauth poppler-utils fonts-dejavu-core \
           libfreexl-dev libzip-dev libexpat1-dev libxlsxwriter-dev \
           qt6-translations-l10n fonts-liberation2 locales
BENCH_PACKAGES = libbenchmark-dev libboost-dev libxcb1-dev
SCREENSHOT_PACKAGES = imagemagick x11-utils

.PHONY: all deps configure build run test bench clean screenshot

all: build

deps:
	@tools/install-packages $(PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DTARVO_BENCH=OFF > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@tools/run-program $(BUILD)/bin/tarvo

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

bench:
	@tools/install-packages $(PACKAGES) $(BENCH_PACKAGES)
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCH=ON > /dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS) --target bench_all
	@failed=""; for b in $(BUILD)-bench/bench/*; do echo "== $$b"; \
	  (cd $(BUILD)-bench/bin && "$$OLDPWD/$$b") || failed="$$failed $${b##*/}"; done; \
	  if [ -n "$$failed" ]; then echo "benchmarks that failed:$$failed"; exit 1; fi

screenshot: build
	@tools/install-packages $(SCREENSHOT_PACKAGES)
	@tools/screenshot $(BUILD)/bin/tarvo $(BUILD)/screenshot.png

clean:
	rm -rf $(BUILD) $(BUILD)-bench
