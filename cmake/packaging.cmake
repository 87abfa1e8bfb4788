# Installed layout (prefix /usr for the Debian package, /usr/local for a plain `cmake --install`):
#
#   lib/tarvel/tarvel            the executable; its folder is the program's data folder
#   lib/tarvel/<entry>           relative links to every entry of share/tarvel
#   share/tarvel/                data files, pictures and help (architecture-independent)
#   bin/tarvel                   relative link to lib/tarvel/tarvel
#   share/applications, share/icons/hicolor, share/metainfo, share/man, share/doc/tarvel
#
# The program looks for its files beside its executable as the system reports it (the
# link resolved), so the links in lib/tarvel make share/tarvel its data folder while the
# data stay where the file-system layout puts architecture-independent files.
include(GNUInstallDirs)

# cpack and `make install` take the build as it stands; they do not walk every target
# (tests, benchmarks) again first. Build before packing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Full RELRO for the installed program.
target_link_options(tarvel PRIVATE -Wl,-z,relro,-z,now)

set(TARVEL_PROGRAM_DIR lib/tarvel)
set(TARVEL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarvel)
set(TARVEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tarvel)
set(TARVEL_PACKAGE_MAINTAINER "Tarvel developers <tarvel@example.org>" CACHE STRING
    "Maintainer of the Debian package: name and e-mail address")
set(TARVEL_WEB_ADDRESS "" CACHE STRING
    "The program's public web site (https://...); names the home page and the screenshots in the AppStream metadata")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tarvel RUNTIME DESTINATION ${TARVEL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${TARVEL_DATA_DIR}
        PATTERN "src" EXCLUDE
        PATTERN ".gitkeep" EXCLUDE)

file(RELATIVE_PATH data_from_program /${TARVEL_PROGRAM_DIR} /${TARVEL_DATA_DIR})
file(RELATIVE_PATH program_from_bin /${CMAKE_INSTALL_BINDIR} /${TARVEL_PROGRAM_DIR}/tarvel)
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(GLOB entries RELATIVE \"\${root}/${TARVEL_DATA_DIR}\" \"\${root}/${TARVEL_DATA_DIR}/*\")
  foreach(entry \${entries})
    file(CREATE_LINK \"${data_from_program}/\${entry}\" \"\${root}/${TARVEL_PROGRAM_DIR}/\${entry}\" SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY \"\${root}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"${program_from_bin}\" \"\${root}/${CMAKE_INSTALL_BINDIR}/tarvel\" SYMBOLIC)
")

# Menu entry, icons and AppStream metadata.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tarvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/src/icon/tarvel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${TARVEL_ICON_SIZES})
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}/tarvel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}@2/tarvel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}@2/apps)
endforeach()

set(TARVEL_METAINFO_WEB "")
if(TARVEL_WEB_ADDRESS)
  string(REGEX REPLACE "/+$" "" web "${TARVEL_WEB_ADDRESS}")
  string(CONCAT TARVEL_METAINFO_WEB
    "  <url type=\"homepage\">${web}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main window: one input field, three result lines and the lookup buttons</caption>\n"
    "      <caption xml:lang=\"ru\">Главное окно: поле ввода, три строки ответа и кнопки поиска</caption>\n"
    "      <image>${web}/screenshots/main.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>The postal-code list, sorted by place name or by code</caption>\n"
    "      <caption xml:lang=\"ru\">Список почтовых индексов, по названию или по индексу</caption>\n"
    "      <image>${web}/screenshots/postal.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/tarvel.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/tarvel.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The copyright file carries the program's licence, then the notice and licences of the
# shipped data and pictures as they stand in NOTICE and LICENSES/ (licences Debian keeps
# in /usr/share/common-licenses are referred to, not repeated).
file(GLOB licence_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSES/*.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/NOTICE ${CMAKE_SOURCE_DIR}/packaging/copyright.in ${licence_texts})
file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright.in copyright)
file(READ ${CMAKE_SOURCE_DIR}/NOTICE notice)
string(APPEND copyright "\n${notice}")
foreach(text ${licence_texts})
  get_filename_component(licence ${text} NAME_WLE)
  if(EXISTS /usr/share/common-licenses/${licence})
    string(APPEND copyright "\nThe full text of the ${licence} licence is in /usr/share/common-licenses/${licence}.\n")
  else()
    file(READ ${text} body)
    string(APPEND copyright "\n${licence}\n\n${body}")
  endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/packaging/copyright.new "${copyright}")
configure_file(${CMAKE_BINARY_DIR}/packaging/copyright.new ${CMAKE_BINARY_DIR}/packaging/copyright COPYONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${TARVEL_DOC_DIR})

# Debian wants the changelog and the manual page compressed, without a time stamp.
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
foreach(doc changelog tarvel.1 tarvel.ru.1)
  if(doc STREQUAL "changelog")
    set(in ${CMAKE_BINARY_DIR}/packaging/changelog)
  else()
    set(in ${CMAKE_SOURCE_DIR}/packaging/${doc})
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${doc}.gz
                     COMMAND sh -c "gzip -9nc '${in}' > '${CMAKE_BINARY_DIR}/packaging/${doc}.gz'"
                     DEPENDS ${in} VERBATIM)
  list(APPEND compressed_docs ${CMAKE_BINARY_DIR}/packaging/${doc}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${TARVEL_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarvel.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1 RENAME tarvel.1.gz)

# cpack -G DEB: the library dependencies come from dpkg-shlibdeps, run by debdepends.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvel)
set(CPACK_PACKAGE_VENDOR "Tarvel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TARVEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference tool for codes printed on goods (in Russian)")
set(CPACK_PACKAGE_DESCRIPTION [=[
Tarvel tells what a code printed on an everyday object means: the country
of a barcode and its check digit, food additives (E numbers) and how
harmful they are, meat inspection stamps, electronic component makers, car
glass and paint markings, Russian postal codes, telephone codes and the time
difference with Moscow. Sortable reference lists and unit and clothing-size
converters complete it. All texts of the program are in Russian.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debdepends.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The help is a compiled HTML help file; the program hands it to the desktop's viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xchm)
if(TARVEL_WEB_ADDRESS)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARVEL_WEB_ADDRESS}")
endif()
include(CPack)

# The screenshots named in the AppStream metadata (see packaging/screenshots/screenshots.cpp).
add_executable(tarvel-screenshots EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/packaging/screenshots/screenshots.cpp)
target_link_libraries(tarvel-screenshots PRIVATE tarvelwidgets)
