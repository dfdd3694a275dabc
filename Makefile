# make run   installs what is missing, builds, starts the program
# make test  installs what is missing, builds, runs every test headless
BUILD   := build
PACKAGES := cmake g++ ninja-build qt6-base-dev qt6-svg-dev qt6-webengine-dev libsqlcipher-dev sqlcipher libssl-dev pkg-config \
            libbenchmark-dev xvfb xauth poppler-utils imagemagick e2fsprogs strace python3
SUDO    := $(if $(filter 0,$(shell id -u)),,sudo)
export QTWEBENGINE_DISABLE_SANDBOX := 1

.PHONY: deps configure build run test test-sanitize bench clean package test-package

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${db:Status-Status}\n' $$p 2>/dev/null | grep -qx installed || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found: start Zorvane from a desktop session, or try 'xvfb-run make run'."; \
	    exit 1; fi
	$(BUILD)/bin/zorvane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder
# of its own; any report stops the program that made it and fails its test.
SANITIZE_BUILD := build-sanitize
# Qt WebEngine's own code (Chromium inside it) frees some objects through a base of
# another size when a page is closed, a report that is not ours to mend; the leaks that
# libraries keep until the end of the process are in tests/sanitize/lsan.supp.
SANITIZE_ENV   := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:new_delete_type_mismatch=0 \
                  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
                  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: deps
	@# Light optimisation and line tables only: quick to build, and reports still name
	@# the file and line.
	@[ -f $(SANITIZE_BUILD)/build.ninja ] || cmake -S . -B $(SANITIZE_BUILD) -G Ninja \
	    -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" -DZORVANE_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen $(SANITIZE_ENV) ctest --output-on-failure -j2

# make package       builds the Debian package build/zorvane_VERSION_amd64.deb
# make test-package  installs it on this machine, checks the installed programs and
#                    windows, and purges it (screenshots in build/package-test)
PACKAGE_PACKAGES := $(PACKAGES) dpkg-dev file lintian desktop-file-utils appstream xdotool \
                    imagemagick man-db shared-mime-info xdg-utils libfile-mimeinfo-perl
package test-package: PACKAGES := $(PACKAGE_PACKAGES)

package: build
	cd $(BUILD) && cpack -G DEB

test-package: package
	tests/package/test-package.sh "$$(ls -t $(BUILD)/zorvane_*_amd64.deb | head -1)" $(BUILD)/package-test

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done; true

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz

# make fuzz  installs what is missing, builds the libFuzzer targets with clang in
#            build-fuzz and runs each over its seeds for FUZZ_SECONDS seconds; fails on
#            any finding, whose input is left in build-fuzz/fuzz/TARGET/artifacts
FUZZ_BUILD    := build-fuzz
FUZZ_SECONDS  ?= 180
FUZZ_PACKAGES := $(PACKAGES) clang libclang-rt-14-dev
FUZZ_TARGETS  := fuzz_saved_reading fuzz_decode_field fuzz_web_addresses fuzz_rtf_html \
                 fuzz_dictionary_open fuzz_update_merge
# A dictionary with a salt not seen before costs a slow key derivation: far below this.
FUZZ_FLAGS     = -max_total_time=$(FUZZ_SECONDS) -timeout=30 -rss_limit_mb=2048 -print_final_stats=1

.PHONY: fuzz

# deps installs these too when it runs for fuzz.
fuzz: PACKAGES := $(FUZZ_PACKAGES)
fuzz: deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || \
	    CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	        -DZORVANE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j2 --target $(FUZZ_TARGETS)
	@# New inputs go to the first folder only, so the seeds in the repository stay as they are.
	@failed=; summary=; \
	for t in $(FUZZ_TARGETS); do \
	    work=$(FUZZ_BUILD)/fuzz/$$t; mkdir -p $$work/corpus $$work/artifacts; \
	    echo "== $$t: $(FUZZ_SECONDS) s, log in $$work/log"; \
	    UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/bin/$$t $(FUZZ_FLAGS) \
	        -artifact_prefix=$$work/artifacts/ $$work/corpus tests/fuzz/corpus/$$t >$$work/log 2>&1; \
	    rc=$$?; \
	    runs=$$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' $$work/log); \
	    [ -n "$$runs" ] || runs="$$(grep -oE '^#[0-9]+' $$work/log | tail -n 1 | tr -d '#') runs before stopping"; \
	    corpus=$$(grep -oE 'corp: [0-9]+/[0-9]+[a-zA-Z]*' $$work/log | tail -n 1 | sed 's|corp: \(.*\)/| \1 inputs, |'); \
	    kept=$$(ls $$work/corpus | wc -l); \
	    if [ $$rc -eq 0 ]; then result=ok; else \
	        result="FAILED (exit $$rc)"; failed="$$failed $$t"; tail -n 80 $$work/log; fi; \
	    summary="$$summary$$(printf '%-22s %s, corpus%s, %s inputs kept in build-fuzz: %s' \
	        $$t "$$runs" "$$corpus" $$kept "$$result")\n"; \
	done; \
	printf '\nFuzzing summary, $(FUZZ_SECONDS) s per target:\n%b' "$$summary"; \
	if [ -n "$$failed" ]; then \
	    echo "Findings in:$$failed; inputs in $(FUZZ_BUILD)/fuzz/<target>/artifacts"; exit 1; fi
