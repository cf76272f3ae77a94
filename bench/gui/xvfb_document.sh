# Shared by the Xvfb benchmarks (sourced): builds the release programs, starts a private X server
# and writes the document of the kind asked for into `doc` ($kind: c, the 8 MiB C file; js, the
# minified library; small, three lines of C). The sourcing script sets `here`, `kind` and TOOLS.
(cd "$here" && cmake --preset release >/dev/null &&
  cmake --build --preset release --target pravell-gui bench_write_c_file bench_write_minified_js >/dev/null) || exit 2
GUI="${PRAVELL_GUI:-$here/build/release/src/gui/pravell-gui}"  # another build to compare with
# shellcheck source=../../tests/e2e/gui/x11.sh
. "$here/tests/e2e/gui/x11.sh"
start_x
mkdir -p "$WORK/ws"
case $kind in
  small) doc="$WORK/ws/small.c"; printf 'int main(void) {\n  return 0;\n}\n' >"$doc" ;;
  js) doc="$WORK/ws/library.min.js"; "$here/build/release/bench/gui/bench_write_minified_js" "$doc" ;;
  *) doc="$WORK/ws/big.c"; "$here/build/release/bench/core/bench_write_c_file" "$doc" ;;
esac
