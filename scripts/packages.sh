# Debian packages that building, running and testing the program need.
# Sourced by scripts/run, scripts/test, scripts/bench, scripts/fuzz and
# scripts/valgrind. clang, valgrind, time and locales serve the last three;
# python3-ezdxf and librecad read the DXF files back, dpkg-dev, appstream
# and desktop-file-utils build and check the Debian package, and
# shared-mime-info checks the file type of the dial documents.
GNOLVANE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libjpeg62-turbo-dev libchm-dev fp-utils-3.2.2
  libgtest-dev libbenchmark-dev
  liberfa-dev libeigen3-dev libdxflib-dev
  xvfb xauth poppler-utils fonts-freefont-ttf fonts-urw-base35
  clang libclang-rt-14-dev valgrind time locales
  python3-ezdxf librecad dpkg-dev appstream desktop-file-utils shared-mime-info
)

install_packages() {
  local missing=()
  for package in "${GNOLVANE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "All packages are installed."
    return 0
  fi
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
