# Sourced by the project's scripts. `need_packages a b c` installs those Debian packages that are missing.

# What it takes to build the game, to draw with OpenGL, and to open a shared picture.
game_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfaad-dev
  libpng-dev libpugixml-dev libgl1 libegl1 libgles2 libgl1-mesa-dri xdg-utils)
# What the tests and the benchmark need besides.
test_packages=(clang-format libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool libxtst-dev)

need_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Make sure that it has the equivalents of: $*" >&2
    return 0
  fi

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "Please install: ${missing[*]}" >&2; return 1; }
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
  "${apt[@]}" update >&2 && "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}
