# Sourced by the other scripts: finds the project, installs packages and builds.

# Without CDPATH, which would lead cd to a folder of that name elsewhere and make it print where it went.
root=$(CDPATH='' cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs whatever is missing of those groups of packaging/packages.txt.
install_packages() {
    local group package missing=() sudo=()
    for group in "$@"; do
        for package in $(awk -v group="$group" '$1 == group { $1 = ""; print }' "$root/packaging/packages.txt"); do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || cannot_install "${missing[@]}"
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# cannot_install PACKAGE...: says how to install them where this user may not, and stops.
cannot_install() {
    cat >&2 <<TEXT
These Debian packages are missing: $*
Only root can install them, and there is no sudo. Either run this again as root, or install sudo and give yourself
the right to use it (as root: apt-get install sudo && usermod -aG sudo $(id -un), then log in again). Or install them
yourself, with root's password:
  su -c 'apt-get update && apt-get install --no-install-recommends $*'
TEXT
    exit 1
}

# stoppable COMMAND...: runs it so that stopping this script stops it too. A script waits for a command in the
# foreground before it acts on a signal, so the command runs in the background and the signal is passed on; the script
# then ends as that signal asks.
stoppable() {
    local child stopped='' status=0
    "$@" &
    child=$!
    trap 'stopped=TERM; kill -TERM "$child" 2>/dev/null' TERM
    trap 'stopped=INT; kill -INT "$child" 2>/dev/null' INT
    trap 'stopped=HUP; kill -HUP "$child" 2>/dev/null' HUP
    # A signal ends a wait early: then wait again until the command has stopped.
    while :; do
        wait "$child" && status=0 || status=$?
        kill -0 "$child" 2>/dev/null || break
    done
    trap - TERM INT HUP
    if [[ -n $stopped ]]; then
        kill -s "$stopped" $$
    fi
    return "$status"
}

# check_build_folder PRESET: stops, saying whose it is and how to mend it, if this user cannot write the build folder
# or what that preset's folder holds, as after a build as root in a user's clone. The preset's folder may be a link, to
# another drive; a link within it is passed over, since whether it can be written is asked of what it leads to.
check_build_folder() {
    local build=$root/build blocked owner user group shown
    blocked=$(find "$build" -maxdepth 0 ! -writable -print 2>/dev/null || true)
    [[ -n $blocked ]] || blocked=$(find -H "$build/$1" ! -type l ! -writable -print -quit 2>/dev/null || true)
    [[ -n $blocked ]] || return 0
    owner=$(stat -c %U "$blocked")
    user=$(id -un)
    group=$(id -gn)
    # Quoted as a shell reads it, so that the command can be pasted whatever the clone's folder is called.
    printf -v shown %q "$build"
    echo "$user cannot write $blocked, which belongs to $owner: a build as $owner, such as scripts/test as root," \
        "has left it in $build." >&2
    if [[ $owner == "$user" ]]; then
        echo "Make the folder writable again with: chmod -R u+w $shown" >&2
    elif command -v sudo >/dev/null; then
        echo "Give it back to $user with: sudo chown -R $user $shown" >&2
    else
        echo "Give it back to $user, as root, with: chown -R $user:$group $shown" >&2
    fi
    exit 1
}

# configure PRESET [CMAKE OPTION...]
configure() {
    check_build_folder "$1"
    stoppable cmake -S "$root" --log-level=WARNING --preset "$@" >/dev/null
}

# build PRESET [TARGET...]: progress goes to standard error, which keeps the tool's own output clean.
build() {
    check_build_folder "$1"
    stoppable ninja -C "$root/build/$1" -j "${JOBS:-$(nproc)}" "${@:2}" >&2
}
