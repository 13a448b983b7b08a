# Shared by ./run and ./test: install what is missing, then configure and build with Ninja.

TOLVANE_PACKAGES=(build-essential cmake ninja-build libgtest-dev libbenchmark-dev nlohmann-json3-dev
                  qt6-base-dev fonts-liberation xvfb xauth xdotool poppler-utils
                  clang-format libzip-dev python3)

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
