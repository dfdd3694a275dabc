# make run   installs what is missing, builds, starts the program
# make test  installs what is missing, builds, runs every test headless
BUILD   := build
PACKAGES := cmake g++ ninja-build qt6-base-dev qt6-webengine-dev libsqlcipher-dev sqlcipher libssl-dev pkg-config \
            libbenchmark-dev xvfb xauth poppler-utils e2fsprogs
SUDO    := $(if $(filter 0,$(shell id -u)),,sudo)
export QTWEBENGINE_DISABLE_SANDBOX := 1

.PHONY: deps configure build run test bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${db:Status-Status}\n' $$p 2>/dev/null | grep -qx installed || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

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

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done; true

clean:
	rm -rf $(BUILD)
