#!/usr/bin/env bash
# The command line and the X11 pre-flight of the real executable, without any display: help and
# version texts, a closed output, and a client library that cannot be opened.
#   cli_test.sh path/to/pravell-gui
set -uo pipefail
GUI=$1
WORK=$(mktemp -d /tmp/pravell-cli-gui-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

usage='pravell — editor de código inspirado no Orvick

USO:
    pravell-gui [ARQUIVO_OU_PASTA]

ATALHOS:
    Ctrl+P          Quick open (abrir arquivo pelo nome)
    Ctrl+S          Salvar arquivo
    Ctrl+W          Fechar aba
    Ctrl+B          Mostrar/ocultar explorador
    Ctrl+Q          Sair
    Ctrl+Z / Ctrl+Y Desfazer / refazer (nativo do editor)
'
for args in "--help" "-h" "-V --help" "--version x -h"; do
  # shellcheck disable=SC2086
  env -i "$GUI" $args >"$WORK/out" 2>"$WORK/err"
  rc=$?
  [[ $rc -eq 0 ]] || fail "$args: status $rc"
  printf '%s\n' "$usage" | cmp -s - "$WORK/out" || fail "$args: usage text differs: $(od -c "$WORK/out" | tail -3)"
  [[ -s $WORK/err ]] && fail "$args: wrote to stderr"
done
for args in "-V" "--version" "x --version"; do
  # shellcheck disable=SC2086
  out=$(env -i "$GUI" $args; echo "rc=$?")
  [[ $out == $'pravell-gui 0.1.0\nrc=0' ]] || fail "$args: $out"
done
env -i "$GUI" --help >&- 2>/dev/null
rc=$?
[[ $rc -eq 0 || $rc -eq 1 ]] || fail "help with a closed output: status $rc"

# A client library the loader cannot open (here an empty file found first) is reported missing.
mkdir "$WORK/libs" && : >"$WORK/libs/libXcursor.so.1"
env -i DISPLAY=:999 LD_LIBRARY_PATH="$WORK/libs" "$GUI" >"$WORK/out" 2>"$WORK/err"
rc=$?
[[ $rc -eq 1 ]] || fail "missing libXcursor: status $rc"
[[ -s $WORK/out ]] && fail "missing libXcursor: wrote to stdout"
expected='pravell-gui: não consigo abrir a janela: falta(m) biblioteca(s) do sistema.

Faltando: libxcursor1

Instale o pacote correspondente e tente de novo:
  Debian/Ubuntu:  sudo apt install libxcursor1
  Fedora:         sudo dnf install libxkbcommon-x11 libX11 libXcursor
  Arch:           sudo pacman -S libxkbcommon libx11 libxcursor
  openSUSE:       sudo zypper install libxkbcommon-x11 libX11 libXcursor1

Se você usa Wayland, tente: PRAVELL_BACKEND=wayland pravell-gui'
printf '%s\n' "$expected" | cmp -s - "$WORK/err" || fail "missing-library message: $(cat "$WORK/err")"
# SDL is probed on every back-end: an unloadable one is named with its package.
rm "$WORK/libs/libXcursor.so.1"
: >"$WORK/libs/libSDL2-2.0.so.0"
env -i DISPLAY=:999 PRAVELL_BACKEND=wayland LD_LIBRARY_PATH="$WORK/libs" "$GUI" >/dev/null 2>"$WORK/err"
rc=$?
[[ $rc -eq 1 ]] && grep -qx 'Faltando: libsdl2-2.0-0' "$WORK/err" &&
  grep -qx '  Debian/Ubuntu:  sudo apt install libsdl2-2.0-0' "$WORK/err" || fail "missing SDL: status $rc, $(cat "$WORK/err")"
rm "$WORK/libs/libSDL2-2.0.so.0"
# With the selection variable at "wayland" the probe of the X11 libraries is skipped (SDL opens
# this one only when it needs it) and the toolkit fails on its own.
: >"$WORK/libs/libxkbcommon-x11.so.0"
env -i DISPLAY=:999 PRAVELL_BACKEND=wayland LD_LIBRARY_PATH="$WORK/libs" "$GUI" >/dev/null 2>"$WORK/err"
rc=$?
[[ $rc -eq 1 ]] && grep -q '^Error: ' "$WORK/err" || fail "probe skipped: status $rc, $(cat "$WORK/err")"
echo PASS
