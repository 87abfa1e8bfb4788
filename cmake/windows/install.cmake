# Windows: the program's resources and the folder `cmake --install` gathers, one folder
# that runs on a Windows machine with nothing else installed (the program finds its
# files beside itself, Windows finds the DLLs there, Qt its plugins):
#
#   tarvel.exe, qt.conf          the program; qt.conf keeps Qt's search for plugins and
#                                translations inside the folder
#   <data files>, spravka.chm    data, pictures and help, as in data/
#   Qt6*.dll, lib*.dll           Qt and the MinGW runtime
#   platforms/ styles/ imageformats/   the Qt plugins the program uses
#   translations/qtbase_ru.qm    Qt's own texts in Russian
#   NOTICE, LICENSES/            where the data come from; licence texts
#
# packaging/windows/package.sh packs the folder into the installer and the portable zip
# (target windows-package); packaging/windows/check-dlls.sh checks its DLL imports.

# The install target takes the build as it stands; build before installing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# A windowed program: no console opens beside it.
set_target_properties(tarvel PROPERTIES WIN32_EXECUTABLE ON)
set(TARVEL_ICO ${CMAKE_SOURCE_DIR}/packaging/windows/tarvel.ico)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/tarvel.rc.in ${CMAKE_BINARY_DIR}/packaging/tarvel.rc @ONLY)
target_sources(tarvel PRIVATE ${CMAKE_BINARY_DIR}/packaging/tarvel.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/packaging/tarvel.rc APPEND PROPERTY OBJECT_DEPENDS ${TARVEL_ICO})

install(TARGETS tarvel RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION .
        PATTERN "src" EXCLUDE
        PATTERN ".gitkeep" EXCLUDE)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> ${TARVEL_MINGW_RUNTIME}
        DESTINATION .)

# The windows platform draws on the desktop; offscreen runs the program without one.
set(plugins platforms QWindowsIntegrationPlugin platforms QOffscreenIntegrationPlugin
            styles QWindowsVistaStylePlugin
            imageformats QGifPlugin imageformats QJpegPlugin imageformats QICOPlugin)
if(TARGET Qt6::QWebpPlugin)
  list(APPEND plugins imageformats QWebpPlugin)
endif()
while(plugins)
  list(POP_FRONT plugins folder plugin)
  if(NOT TARGET Qt6::${plugin})
    message(FATAL_ERROR "Qt for Windows has no ${plugin}: build it with scripts/build-qt-windows.sh")
  endif()
  install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${folder})
endwhile()

# Qt's translations are the same files on every system: Debian's qt6-translations-l10n.
find_file(TARVEL_QT_RUSSIAN qtbase_ru.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARVEL_QT_RUSSIAN)
  message(FATAL_ERROR "qtbase_ru.qm not found in /usr/share/qt6/translations: apt-get install qt6-translations-l10n")
endif()
install(FILES ${TARVEL_QT_RUSSIAN} DESTINATION translations)

install(FILES ${CMAKE_SOURCE_DIR}/NOTICE DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/LICENSES/ DESTINATION LICENSES)
# Qt (LGPL 3, with the libraries it bundles: zlib, libpng, libjpeg, FreeType, HarfBuzz,
# PCRE2, libwebp) and the MinGW runtime (GCC's runtime library exception; winpthreads)
# travel with their licences: the copyright files of the Debian packages they were built
# from, and the licence texts those name.
set(third_party
    libqt6core6/copyright qt6-base.txt
    qt6-image-formats-plugins/copyright qt6-imageformats.txt
    gcc-mingw-w64-base/copyright gcc-runtime.txt
    mingw-w64-common/copyright mingw-w64.txt)
while(third_party)
  list(POP_FRONT third_party from to)
  if(NOT EXISTS /usr/share/doc/${from})
    message(FATAL_ERROR "/usr/share/doc/${from} is missing: sh scripts/install-deps.sh windows")
  endif()
  install(FILES /usr/share/doc/${from} DESTINATION LICENSES/windows RENAME ${to})
endwhile()
# The ZXing port that reads pictures (Apache 2.0), with the licence its source carries.
if(TARVEL_PICTURE_READER STREQUAL "port")
  install(FILES ${TARVEL_ZXING_PORT}/../../LICENSE DESTINATION LICENSES/windows RENAME qzxing-zxing-port.txt)
endif()
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION LICENSES/windows RENAME LGPL-3.0.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION LICENSES/windows RENAME GPL-3.0.txt)

# The installer and the portable zip, from a fresh install into the build folder.
set(TARVEL_WINDOWS_FOLDER ${CMAKE_BINARY_DIR}/package/tarvel-${PROJECT_VERSION})
add_custom_target(windows-package
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARVEL_WINDOWS_FOLDER}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${TARVEL_WINDOWS_FOLDER}
  COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/windows/package.sh ${TARVEL_WINDOWS_FOLDER} ${CMAKE_BINARY_DIR}
          ${PROJECT_VERSION}
  DEPENDS tarvel
  COMMENT "Packing tarvel-${PROJECT_VERSION}-setup.exe and tarvel-${PROJECT_VERSION}-windows.zip"
  VERBATIM)
