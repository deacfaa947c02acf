# Sourced by the other scripts: finds the project, installs packages and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs whatever is missing of those groups of packaging/packages.txt.
install_packages() {
    local group package missing=() sudo=()
    for group in "$@"; do
        for package in $(awk -v group="$group" '$1 == group { $1 = ""; print }' "$root/packaging/packages.txt"); do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE OPTION...]
configure() {
    cmake -S "$root" --log-level=WARNING --preset "$@" >/dev/null
}

# build PRESET [TARGET...]: progress goes to standard error, which keeps the tool's own output clean.
build() {
    ninja -C "$root/build/$1" -j "${JOBS:-$(nproc)}" "${@:2}" >&2
}
