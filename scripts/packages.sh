# Debian packages that building and running, and testing, the program need.
# Sourced by scripts/run (install_packages run), and by scripts/test,
# scripts/bench, scripts/fuzz and scripts/valgrind (install_packages test).
#
# Building and starting: the compiler, Qt and the libraries the program
# links, the help compiler, and FreeMono and FreeSans for its printouts and
# drawings.
GNOLVANE_RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libjpeg62-turbo-dev libchm-dev fp-utils-3.2.2
  liberfa-dev libeigen3-dev libdxflib-dev
  fonts-freefont-ttf
)
# Testing besides: GoogleTest and Google Benchmark; a virtual screen,
# poppler's PDF tools and a second font set for the GUI and printout tests;
# clang, valgrind, time and locales for the fuzzers, memcheck and the
# benchmarks; python3-ezdxf and librecad read the DXF files back, dpkg-dev,
# appstream and desktop-file-utils build and check the Debian package, and
# shared-mime-info checks the file type of the dial documents.
GNOLVANE_TEST_PACKAGES=(
  "${GNOLVANE_RUN_PACKAGES[@]}"
  libgtest-dev libbenchmark-dev
  xvfb xauth poppler-utils fonts-urw-base35
  clang libclang-rt-14-dev valgrind time locales
  python3-ezdxf librecad dpkg-dev appstream desktop-file-utils shared-mime-info
)

# install_packages run|test
install_packages() {
  local wanted=("${GNOLVANE_TEST_PACKAGES[@]}")
  [ "${1:-test}" = run ] && wanted=("${GNOLVANE_RUN_PACKAGES[@]}")
  local missing=()
  for package in "${wanted[@]}"; do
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
