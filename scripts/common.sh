# Shared by ./run, ./run-tests and bench/run, which source it from the project's root.

step() {
    printf '\n== %s\n' "$*"
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs what is missing of packages.txt: install_packages program|tests
install_packages() {
    local package missing=()
    while read -r package; do
        case $package in
        '' | '#'*) ;;
        '[tests]') [[ $1 == tests ]] || break ;;
        *) [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package") ;;
        esac
    done < <(cat packages.txt && echo)
    ((${#missing[@]} > 0)) || return 0

    step "Installing ${missing[*]}"
    as_root apt-get -q update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends -o DPkg::Lock::Timeout=300 \
        install "${missing[@]}"
}

# build <preset> [<target>...]
build() {
    local preset=$1
    shift
    step "Building $preset"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}
