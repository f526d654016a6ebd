# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PREFIX ?= /usr/local

.PHONY: deps pot run build build-release test install package sanitize sanitize-thread bench fuzz format format-check clean

deps:
	@scripts/install-deps.sh

build-release: deps
	cmake -S . -B $(BUILD)-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDIMO_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-release -j $(JOBS)

run: build-release
	./$(BUILD)-release/vardimo

build:
	@scripts/install-deps.sh --test
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDIMO_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# po/vardimo.pot from the sources' Tr() texts, merged into every po/<lang>.po.
pot:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDIMO_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target pot

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Into PREFIX (/usr/local unless given), under DESTDIR when that is set.
install: build-release
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)-release --prefix "$(PREFIX)"

# vardimo_VERSION_ARCH.deb in this folder: sudo apt install ./vardimo_*.deb.
# debian/rules builds it, in a copy of the tracked files (build folders and
# all left out) so that this checkout stays as it is; the tests are make
# test's, not run again here.
PACKAGE_DIR ?= $(BUILD)-package
package: deps
	@scripts/install-deps.sh --package
	rm -rf $(PACKAGE_DIR) && mkdir -p $(PACKAGE_DIR)/vardimo
	git ls-files -z --cached --others --exclude-standard | \
	  xargs -0 cp --parents --no-dereference -t $(PACKAGE_DIR)/vardimo
	cd $(PACKAGE_DIR)/vardimo && DEB_BUILD_OPTIONS="nocheck parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" \
	  DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc -b
	rm -f vardimo_*.deb
	cp $(PACKAGE_DIR)/vardimo_*.deb .

# The whole suite, widget tests included, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of its own. Any report fails the test
# that made it. The package's build (label package) is make test's: it
# compiles its own copy without the sanitizers.
sanitize:
	@scripts/install-deps.sh --test
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDIMO_WERROR=ON -DVARDIMO_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) --label-exclude package

# The currency download, the one code that runs on a second thread, under
# ThreadSanitizer: the catalogue's and the currency room's tests, whose
# background fetch is the same class the windows use. The widget tests are left out: Qt itself is not
# built for the sanitizer, and its own thread pool is reported.
TSAN_TESTS = test_catalogue test_currency
sanitize-thread:
	@scripts/install-deps.sh --test
	cmake -S . -B $(BUILD)-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDIMO_WERROR=ON -DVARDIMO_SANITIZE_THREAD=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-tsan -j $(JOBS) --target $(TSAN_TESTS)
	cd $(BUILD)-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --output-on-failure -j $(JOBS) -R '^(catalogue|currency)\.'

bench:
	@scripts/install-deps.sh --bench
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDIMO_TESTS=OFF -DVARDIMO_BENCH=ON -DVARDIMO_GUI=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS)
	scripts/run-benchmarks.sh $(BUILD)-bench

fuzz:
	@scripts/install-deps.sh --fuzz
	scripts/run-fuzzers.sh $(BUILD)-fuzz $${FUZZ_SECONDS:-60}

# The windows' translations from the sources: a new tr() text joins each
# translations/vardimo_<code>.ts unfinished, a text gone leaves them.
LUPDATE ?= /usr/lib/qt6/bin/lupdate
.PHONY: ts
ts:
	@scripts/install-deps.sh
	$(LUPDATE) -no-obsolete -locations none gui -ts translations/vardimo_*.ts

format:
	@scripts/install-deps.sh --format
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the lines, when `make format` would change a file (CI runs it
# before the tests).
format-check:
	@scripts/install-deps.sh --format
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(BUILD)-release $(BUILD)-sanitize $(BUILD)-tsan $(BUILD)-bench $(BUILD)-fuzz $(PACKAGE_DIR)
