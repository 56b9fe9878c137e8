# Shared by ./play, ./check and .ci/run, which source it from the top of the project.

# Installs the packages of packages.txt that are missing, and says nothing when none is.
install_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' packages.txt); do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2 || echo "Going on with the package lists that are there" >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds the targets, or everything.
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target} "$@" >&2
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
  ctest --parallel "$(nproc)" --preset "$@"
}
