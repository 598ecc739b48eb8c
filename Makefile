# The two commands of the README: `make run` and `make test`.
# Both install what the build needs (Debian 12 packages), configure and build.

BUILD      ?= build
BUILD_SAN  ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev qt6-l10n-tools qt6-tools-dev \
            libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core \
            xvfb xauth x11-utils libxcb1-dev tzdata qt6-wayland \
            qt6-base-private-dev libwayland-dev wayland-protocols weston \
            dpkg-dev lintian appstream desktop-file-utils man-db groff-base \
            at-spi2-core python3-pyatspi dbus-daemon faketime \
            libical-dev python3-ephem python3-icalendar

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure configure-sanitize build test test-normal test-sanitize run bench fuzz package translations clean

all: build

# Installs only what is missing, so a prepared machine asks apt for nothing.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

# Configuring every time is cheap and picks up subsystem folders added since.
configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure-sanitize: deps
	cmake -S . -B $(BUILD_SAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DORBELIN_SANITIZE=ON -DORBELIN_BUILD_BENCH=OFF -DORBELIN_BUILD_TOOLS=OFF

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: configure-sanitize
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The whole suite, then once more under AddressSanitizer and UBSan.
test: test-normal test-sanitize

# Builds and starts the program in the current directory, which holds its
# settings file obpref.ini. Without a display it says so in one line.
RUN_DIR ?= $(CURDIR)
run: build
	@if [ -z "$$WAYLAND_DISPLAY" ] && ! { [ -n "$$DISPLAY" ] && xdpyinfo >/dev/null 2>&1; }; then \
	  echo "make run: no display to show the window on (DISPLAY is not set or not reachable); run it from a desktop session or under xvfb-run"; \
	  exit 1; \
	fi
	cd "$(RUN_DIR)" && "$(abspath $(BUILD))/app/Orbelin3"

# The settings file under libFuzzer (clang), apart from the main build, with
# leak detection. FUZZ_SECONDS per target; each starts from the seeds in
# fuzz/seeds, and the corpus grows in build-fuzz/corpus-*.
BUILD_FUZZ   ?= build-fuzz
FUZZ_SECONDS ?= 60
# Inputs up to just past the settings file's 16 MiB limit.
FUZZ_MAX_LEN ?= 16777280
fuzz: | deps
	@$(MAKE) --no-print-directory deps PACKAGES="clang libclang-rt-14-dev"
	cmake -S fuzz -B $(BUILD_FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@for t in settings_fuzz startup_fuzz; do \
	  mkdir -p $(BUILD_FUZZ)/corpus-$$t && \
	  echo "== $$t" && \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(abspath fuzz/lsan.supp):print_suppressions=0 \
	    $(abspath $(BUILD_FUZZ))/$$t -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) \
	    $(abspath $(BUILD_FUZZ))/corpus-$$t $(abspath fuzz/seeds) || exit 1; \
	done

# The Debian package of the build, orbelin_<version>_amd64.deb, written into
# PACKAGE_DIR (the current directory unless given); CPack stages it in the build tree.
PACKAGE_DIR ?= $(CURDIR)
package: build
	rm -f $(BUILD)/package/orbelin_*.deb
	cd $(BUILD) && cpack -G DEB -B "$(abspath $(BUILD))/package"
	cp $(BUILD)/package/orbelin_*_amd64.deb "$(PACKAGE_DIR)/"
	@ls -l "$(PACKAGE_DIR)"/orbelin_*_amd64.deb

# Brings translations/*.ts up to date with the program's texts (lupdate): new
# texts come in "unfinished", for their translation to be written in.
translations: configure
	cmake --build $(BUILD) --target update_translations

bench: build
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
