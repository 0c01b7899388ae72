# Shared by ./play, ./check and the other scripts. Source it from the project's root.

fail() {
    echo "$*" >&2
    exit 1
}

is_installed() {
    [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | sort -u)" = installed ]
}

# need_packages GROUP...: installs what packages.txt lists for those groups and the machine lacks.
need_packages() {
    local group package why missing=() reasons=""
    while read -r group package why; do
        if [[ " $* " == *" $group "* ]] && ! is_installed "$package"; then
            missing+=("$package")
            reasons+=$(printf '\n  %-38s %s' "$package" "$why")
        fi
    done <packages.txt
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(. /etc/os-release 2>/dev/null && echo "$ID ${VERSION_ID:-}")" != "debian 12" ]; then
        # Other systems name their packages differently, so somebody who has installed them must be able to say so.
        [ -z "${KNOCKABOUT_HAVE_PACKAGES:-}" ] || return 0
        fail "This is not Debian 12. Install these packages, or their equivalents and set KNOCKABOUT_HAVE_PACKAGES=1:$reasons"
    fi

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "There is no sudo here. Install these packages as root:$reasons"
        as_root=(sudo)
    fi
    echo "Installing missing packages${as_root:+ with sudo}:$reasons" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# As many compilers as there are cores, and a gigabyte of memory for each.
job_count() {
    local gigabytes
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < $(nproc) ? gigabytes : $(nproc)))
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"}
}
