#!/bin/sh
# Makes a private Wine prefix for running the Windows build (once; later calls return at
# once), with the fonts the windows ask for under the names they ask for: Liberation Sans
# for Arial and MS Sans Serif (as fontconfig gives it on Linux), Liberation Serif for
# Times New Roman, Liberation Mono for Courier New. They go into the prefix's own Fonts
# folder, so the texts measure as on Linux whatever fonts the machine has.
#
#   sh packaging/windows/wine-prefix.sh PREFIX
#
# TARVEL_WINE names Wine's loader (default /usr/lib/wine/wine64, Debian's wine64).
set -eu
prefix=${1:?usage: wine-prefix.sh PREFIX}
wine=${TARVEL_WINE:-/usr/lib/wine/wine64}
fonts=/usr/share/fonts/truetype/liberation2
[ -x "$wine" ] || { echo "$wine missing: apt-get install wine64 wine" >&2; exit 1; }
[ -d "$fonts" ] || { echo "$fonts missing: apt-get install fonts-liberation2" >&2; exit 1; }
[ -f "$prefix/.tarvel-ready" ] && exit 0

mkdir -p "$(dirname "$prefix")"
# Tests started side by side wait for the first to finish the prefix.
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.tarvel-ready" ] && exit 0
rm -rf "$prefix"
# No Mono or Gecko installer prompts: the program needs neither .NET nor a browser engine.
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot --init >/dev/null 2>&1
cp "$fonts"/Liberation*.ttf "$prefix/drive_c/windows/Fonts/"
reg=$(mktemp)
cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"MS Sans Serif"="Liberation Sans"
"Microsoft Sans Serif"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
REG
"$wine" regedit /S "$(printf 'Z:%s' "$reg" | tr / '\\')" >/dev/null 2>&1
rm -f "$reg"
# The registry reaches its files when the server ends.
"$(dirname "$wine")/wineserver" -w
grep -q '"MS Sans Serif"="Liberation Sans"' "$prefix/user.reg" || { echo "font names not set in $prefix" >&2; exit 1; }
touch "$prefix/.tarvel-ready"
