# Toolchain of the windows preset: Qt for Windows from the cache that
# scripts/build-qt-windows.sh fills (TARVEL_WINDOWS_QT, by default
# ~/.cache/tarvel/qt-6.4.2-mingw64, as in the script). Qt's own toolchain file finds Qt's
# packages and chains to the MinGW compilers (the cache's copy of mingw-toolchain.cmake).
if(DEFINED ENV{TARVEL_WINDOWS_QT} AND NOT "$ENV{TARVEL_WINDOWS_QT}" STREQUAL "")
  set(tarvel_windows_qt "$ENV{TARVEL_WINDOWS_QT}")
elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(tarvel_windows_qt "$ENV{XDG_CACHE_HOME}/tarvel/qt-6.4.2-mingw64")
else()
  set(tarvel_windows_qt "$ENV{HOME}/.cache/tarvel/qt-6.4.2-mingw64")
endif()
if(NOT EXISTS "${tarvel_windows_qt}/.tarvel-complete")
  message(FATAL_ERROR "No finished Qt for Windows in ${tarvel_windows_qt}: build it once with "
                      "sh scripts/build-qt-windows.sh (or set TARVEL_WINDOWS_QT to where it is)")
endif()
include("${tarvel_windows_qt}/lib/cmake/Qt6/qt.toolchain.cmake")
