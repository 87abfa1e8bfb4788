#!/bin/sh
# Reads the DLL imports of every program and DLL in an installed Windows folder
# (x86_64-w64-mingw32-objdump -p) and fails on any DLL that is neither shipped beside the
# program nor part of Windows itself: such a folder would start on the machine it was
# built for and nowhere else. Plugins are checked too, since Qt loads them at run time.
#
#   sh packaging/windows/check-dlls.sh FOLDER [--without NAME.dll]
#
# --without leaves one shipped DLL out of the folder's list, as if it had been forgotten.
set -eu
folder=${1:?usage: check-dlls.sh FOLDER [--without NAME.dll]}
without=
[ "${2:-}" = --without ] && without=$(printf '%s' "${3:?}" | tr 'A-Z' 'a-z')
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
command -v "$objdump" >/dev/null || { echo "$objdump missing: apt-get install binutils-mingw-w64-x86-64" >&2; exit 1; }
[ -f "$folder/tarvel.exe" ] || { echo "no tarvel.exe in $folder" >&2; exit 1; }

# Windows' own DLLs the program, Qt and the MinGW runtime may import (Windows 10 and
# later); the api-ms-win-* and ext-ms-win-* API sets are Windows' too.
system="advapi32 authz bcrypt cfgmgr32 comctl32 comdlg32 crypt32 d2d1 d3d11 d3d12 d3d9 dcomp dnsapi
  dwmapi dwrite dxgi gdi32 imm32 iphlpapi kernel32 mpr msvcrt netapi32 ntdll ole32 oleacc oleaut32
  opengl32 powrprof propsys psapi rpcrt4 secur32 setupapi shcore shell32 shlwapi uiautomationcore user32
  userenv uxtheme version winmm winspool.drv ws2_32 wtsapi32"

shipped=$(find "$folder" -maxdepth 1 -type f -iname '*.dll' -exec basename {} \; | tr 'A-Z' 'a-z' | grep -vxF "${without:-/}" || true)
status=0
checked=0
for binary in $(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) | LC_ALL=C sort); do
  [ -n "$without" ] && [ "$(basename "$binary" | tr 'A-Z' 'a-z')" = "$without" ] && continue
  headers=$("$objdump" -p "$binary") || { echo "${binary#"$folder"/} is not a Windows program or DLL"; status=1; continue; }
  imports=$(printf '%s\n' "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | tr -d '\r')
  checked=$((checked + 1))
  for dll in $imports; do
    case $dll in api-ms-win-* | ext-ms-win-*) continue ;; esac
    printf '%s\n' $system | grep -qxF "${dll%.dll}" && continue
    printf '%s\n' "$shipped" | grep -qxF "$dll" && continue
    echo "${binary#"$folder"/} needs $dll, which is neither shipped nor part of Windows"
    status=1
  done
done
[ "$checked" -gt 0 ] || { echo "no programs or DLLs in $folder" >&2; exit 1; }
[ "$status" -eq 0 ] && echo "$checked programs and DLLs in $folder: every imported DLL is shipped or part of Windows"
exit $status
