#!/bin/sh
# Packs an installed Windows folder (cmake --install of the windows preset) into the
# installer tarvel-<version>-setup.exe (NSIS) and the portable tarvel-<version>-windows.zip.
#
#   sh packaging/windows/package.sh FOLDER OUTDIR VERSION
#
# The installer's file lists are written from the folder itself, so that the uninstaller
# removes exactly what was installed and nothing a user put beside it.
set -eu
folder=$(cd "${1:?usage: package.sh FOLDER OUTDIR VERSION}" && pwd)
out=$(mkdir -p "${2:?}" && cd "$2" && pwd)
version=${3:?}
here=$(cd "$(dirname "$0")" && pwd)
command -v makensis >/dev/null || { echo "makensis missing: apt-get install nsis" >&2; exit 1; }

# NSIS names paths with backslashes; folders are made before their files and removed
# after them, deepest first. Names are sorted bytewise so the lists do not depend on the
# locale. printf rather than echo: dash's echo reads "\t" in "$INSTDIR\tarvel.exe" as a tab.
list=$(mktemp)
trap 'rm -f "$list" "$folder.install.nsh" "$folder.uninstall.nsh"' EXIT
(cd "$folder" && find . -mindepth 1 | LC_ALL=C sort) >"$list"
if grep -q '["$`]' "$list"; then
  echo "a file name holds a character the installer script cannot carry" >&2
  exit 1
fi
{
  echo 'SetOutPath "$INSTDIR"'
  while IFS= read -r path; do
    rel=${path#./}
    win=$(printf '%s' "$rel" | tr / '\\')
    if [ -d "$folder/$rel" ]; then
      printf 'CreateDirectory "$INSTDIR\\%s"\n' "$win"
    else
      dir=$(dirname "$rel")
      if [ "$dir" = . ]; then target='$INSTDIR'; else target="\$INSTDIR\\$(printf '%s' "$dir" | tr / '\\')"; fi
      printf 'SetOutPath "%s"\nFile "%s"\n' "$target" "$folder/$rel"
    fi
  done <"$list"
  echo 'SetOutPath "$INSTDIR"'
} >"$folder.install.nsh"
{
  while IFS= read -r path; do
    rel=${path#./}
    [ -d "$folder/$rel" ] || printf 'Delete "$INSTDIR\\%s"\n' "$(printf '%s' "$rel" | tr / '\\')"
  done <"$list"
  # Deepest folders first; RMDir without /r leaves a folder that still holds a user's file.
  awk -F/ '{ print NF "\t" $0 }' "$list" | LC_ALL=C sort -t "$(printf '\t')" -k1,1nr -k2 | cut -f2 |
    while IFS= read -r path; do
      rel=${path#./}
      if [ -d "$folder/$rel" ]; then printf 'RMDir "$INSTDIR\\%s"\n' "$(printf '%s' "$rel" | tr / '\\')"; fi
    done
} >"$folder.uninstall.nsh"

size_kb=$(du -sk "$folder" | cut -f1)
setup="$out/tarvel-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFOLDER="$folder" -DOUTFILE="$setup" \
  -DICON="$here/tarvel.ico" -DSIZE_KB="$size_kb" "$here/tarvel.nsi"

# The portable archive holds the same folder under the program's name, without the
# installer's own files.
zipfile="$out/tarvel-$version-windows.zip"
rm -f "$zipfile"
stage=$(mktemp -d)
trap 'rm -f "$list" "$folder.install.nsh" "$folder.uninstall.nsh"; rm -rf "$stage"' EXIT
cp -a "$folder" "$stage/tarvel-$version"
(cd "$stage" && find "tarvel-$version" | LC_ALL=C sort | TZ=UTC zip -q -X -D "$zipfile" -@)
echo "$setup ($(du -k "$setup" | cut -f1) KB)"
echo "$zipfile ($(du -k "$zipfile" | cut -f1) KB)"
echo "installed folder: $size_kb KB"
