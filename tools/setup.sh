# Installs the Debian packages that packages.txt lists for the given sections and that are missing.
# Sourced by ./play and ./check; `vyra_setup play check` returns non-zero when it cannot install them.

vyra_packages() {
    local wanted=" $* " section="" line
    while IFS= read -r line || [[ -n $line ]]; do
        line=${line%%#*}
        line=${line//[[:space:]]/}
        [[ -z $line ]] && continue
        if [[ $line =~ ^\[(.*)\]$ ]]; then
            section=${BASH_REMATCH[1]}
        elif [[ $wanted == *" $section "* ]]; then
            echo "$line"
        fi
    done <"$VYRA_ROOT/packages.txt"
}

# Lists the packages of the given sections that are not installed.
vyra_missing() {
    local package
    vyra_packages "$@" | while IFS= read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null) == ii* ]] || echo "$package"
    done
}

vyra_setup() {
    local packages missing
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        mapfile -t packages < <(vyra_packages "$@")
        echo "This system has no dpkg and apt-get. Install these packages or their equivalents, then run again:" >&2
        printf '  %s\n' "${packages[@]}" >&2
        return 1
    fi

    mapfile -t missing < <(vyra_missing "$@")
    ((${#missing[@]} == 0)) && return 0

    echo "Installing ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Not root and no sudo: install these packages as root, then run again: ${missing[*]}" >&2
            return 1
        fi
        # Without a terminal nobody can type a password, so sudo must not ask for one.
        if [[ -t 0 ]]; then sudo=(sudo); else sudo=(sudo -n); fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# Runs a command quietly, and shows what it said only when it fails.
vyra_quietly() {
    local output
    if ! output=$("$@" 2>&1); then
        echo "$output" >&2
        return 1
    fi
}

# Builds a preset with all cores, or only the targets named after it. Away from a terminal, ninja's progress lines
# would bury its warnings.
vyra_build() {
    local preset=$1 targets=() quiet=()
    shift
    (($# > 0)) && targets=(--target "$@")
    [[ -t 1 ]] || quiet=(-- --quiet)
    cmake --build --preset "$preset" --parallel "$VYRA_JOBS" "${targets[@]}" "${quiet[@]}"
}

# Runs a preset's tests, showing only the failures and ctest's summary.
vyra_test() {
    ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$VYRA_JOBS}" |
        grep --line-buffered -vE '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
}

VYRA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VYRA_JOBS=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
