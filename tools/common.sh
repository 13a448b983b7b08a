# Shared by ./run and ./test: install what is missing, then configure and build with Ninja.

TOLVANE_PACKAGES=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
                  nlohmann-json3-dev qt6-base-dev fonts-liberation xvfb xauth xdotool poppler-utils
                  clang-format clang-tidy libzip-dev python3 clang libclang-rt-14-dev file)

ensure_packages() {
    local missing=()
    for p in "${TOLVANE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    else
        echo "Tolvane needs these packages. Install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
}

# build DIR [cmake options...]
build_tree() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
}

# The readers of outside bytes under libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer).
# fuzz_readers AMOUNT CORPUS [TARGET...]: AMOUNT is a number of inputs per target ("20000") or a
# time per target ("60s"); CORPUS is the folder that keeps each target's inputs between runs.
# Without targets every one runs. Each target's log is kept beside its corpus, so a run on another
# corpus at the same time (./test during a long run) does not write over it. Stops at the first crash, leak, hang or undefined
# behaviour, leaving the input that caused it and the log in build-fuzz/artifacts.
TOLVANE_FUZZ_TARGETS=(week_file team_rec bowlr_rec constants lanes print_settings rtf score_file
                      zip_backup finance_files old_week old_league)

fuzz_readers() {
    local amount=$1 corpus=$2
    shift 2
    local targets=("$@")
    [ ${#targets[@]} -eq 0 ] && targets=("${TOLVANE_FUZZ_TARGETS[@]}")
    local limit="-runs=$amount"
    [[ $amount == *s ]] && limit="-max_total_time=${amount%s}"
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
        -DCMAKE_CXX_FLAGS="-O1 -g" -DTOLVANE_FUZZ=ON -DTOLVANE_SANITIZE=ON \
        -DTOLVANE_WITH_WINDOWS=OFF -DTOLVANE_WITH_BENCH=OFF "${launcher[@]}" >/dev/null
    cmake --build build-fuzz --target fuzzers
    # Seeds are written afresh beside the corpus, like the logs, for the same reason.
    local seeds=$corpus/seeds
    rm -rf "$seeds"
    build-fuzz/bin/fuzz_make_seeds tests/data "$seeds"
    mkdir -p build-fuzz/artifacts
    # The targets' scratch league folders go to memory when it can hold them: the league writer
    # syncs every file it saves, and on a disk that sync, not the code under test, sets the pace.
    local scratch=${TMPDIR:-/tmp}
    [ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
    local t log
    for t in "${targets[@]}"; do
        mkdir -p "$corpus/$t"
        log=$corpus/$t.log
        if ! TMPDIR=$scratch UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ASAN_OPTIONS=detect_leaks=1 "build-fuzz/bin/fuzz_$t" "$limit" -seed=1 -timeout=10 \
            -rss_limit_mb=2048 -artifact_prefix="build-fuzz/artifacts/$t-" "$corpus/$t" \
            "$seeds/$t" >"$log" 2>&1; then
            tail -n 40 "$log"
            cp "$log" build-fuzz/artifacts/
            echo "fuzz_$t failed: see build-fuzz/artifacts/$t.log and build-fuzz/artifacts/$t-*"
            return 1
        fi
        printf '%-16s %s\n' "$t" "$(grep -ao 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
    done
}
