# shellcheck shell=bash
# What play.sh, test.sh and .ci/run share. They source it from the project's root.

# Installs what is missing of packages.txt, from its top to the end of the named section.
install_packages() {
    local wanted missing sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: what packages.txt lists is taken to be installed." >&2
        return
    fi
    mapfile -t wanted < <(awk -v last="$1" '/^## / { if (seen) exit; seen = $2 == last } /^[a-z]/' packages.txt)
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -Wf '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds the given targets of a preset, or all of them.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
