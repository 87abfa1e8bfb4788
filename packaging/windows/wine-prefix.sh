#!/bin/sh
# Makes a private Wine prefix for running the Windows build (once; later calls return at
# once), with the fonts the windows ask for under the names they ask for: Liberation Sans
# for Arial and MS Sans Serif (as fontconfig gives it on Linux), Liberation Serif for
# Times New Roman, Liberation Mono for Courier New. They go into the prefix's own Fonts
# folder, so the texts measure as on Linux whatever fonts the machine has.
#
#   sh packaging/windows/wine-prefix.sh PREFIX [unmanaged]
#
# "unmanaged" leaves the program's windows to Wine alone, for a screen with no window
# manager (Xvfb): a managed window that closes there keeps the program waiting two seconds
# for a window manager to take it off the screen, and a walk through every window closes
# over a hundred.
#
# A new prefix takes Wine from half a minute to minutes to set up, so the first one is
# kept as a template beside the Qt cache (TARVEL_WINE_TEMPLATE, by default
# ~/.cache/tarvel/wine-prefix-<Wine's version>) and later ones are copies of it.
# TARVEL_WINE names Wine's loader (default /usr/lib/wine/wine64, Debian's wine64).
set -eu
prefix=${1:?usage: wine-prefix.sh PREFIX [unmanaged]}
mode=${2:-}
wine=${TARVEL_WINE:-/usr/lib/wine/wine64}
fonts=/usr/share/fonts/truetype/liberation2
[ -x "$wine" ] || { echo "$wine missing: apt-get install wine64 wine" >&2; exit 1; }
[ -d "$fonts" ] || { echo "$fonts missing: apt-get install fonts-liberation2" >&2; exit 1; }
[ -f "$prefix/.tarvel-ready" ] && exit 0
version=$("$wine" --version | sed 's/[^A-Za-z0-9.]\{1,\}/-/g; s/-$//')
template=${TARVEL_WINE_TEMPLATE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvel/wine-prefix-$version}

# Imports registry settings (REGEDIT4 text on standard input) into the prefix $1 and
# checks that its user registry file then holds the line $2.
import_settings() {
  reg=$(mktemp)
  cat >"$reg"
  (
    export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    "$wine" regedit /S "$(printf 'Z:%s' "$reg" | tr / '\\')" >/dev/null 2>&1
    # The registry reaches its files when the server ends.
    "$(dirname "$wine")/wineserver" -w
  )
  rm -f "$reg"
  grep -qF "$2" "$1/user.reg" || { echo "registry settings not taken in $1: $2" >&2; exit 1; }
}

# Tests started side by side wait for the first to finish a prefix.
mkdir -p "$(dirname "$prefix")" "$(dirname "$template")"
exec 8>"$template.lock"
flock 8
if [ ! -f "$template/.tarvel-ready" ]; then
  rm -rf "$template"
  # No Mono or Gecko installer prompts: the program needs neither .NET nor a browser engine.
  export WINEPREFIX="$template" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  "$wine" wineboot --init >/dev/null 2>&1
  cp "$fonts"/Liberation*.ttf "$template/drive_c/windows/Fonts/"
  import_settings "$template" '"MS Sans Serif"="Liberation Sans"' <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"MS Sans Serif"="Liberation Sans"
"Microsoft Sans Serif"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
REG
  touch "$template/.tarvel-ready"
fi
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.tarvel-ready" ] && exit 0
rm -rf "$prefix" "$prefix.new"
cp -a "$template" "$prefix.new"
if [ "$mode" = unmanaged ]; then
  import_settings "$prefix.new" '"Managed"="N"' <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
fi
mv "$prefix.new" "$prefix"
