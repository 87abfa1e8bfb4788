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

# cpack and the install target take the build as it stands; they do not walk every target
# (tests, benchmarks) again first. Build before packing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Full RELRO for the installed program.
target_link_options(tarvel PRIVATE -Wl,-z,relro,-z,now)

set(TARVEL_PROGRAM_DIR lib/tarvel)
set(TARVEL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarvel)
set(TARVEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tarvel)
# debian/ describes the package once for both routes (dpkg-buildpackage, and cpack
# below): its name, maintainer, section, recommendations and description come from
# debian/control, its version and time from the newest entry of debian/changelog, its
# copyright file is debian/copyright.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/debian/control ${CMAKE_SOURCE_DIR}/debian/changelog)
file(READ ${CMAKE_SOURCE_DIR}/debian/control debian_control)
# A field of debian/control (the first stanza that has it), continuation lines included.
function(tarvel_debian_field field out)
  string(REGEX MATCH "\n${field}:[^\n]*(\n [^\n]*)*" value "\n${debian_control}")
  string(REGEX REPLACE "^\n${field}:[ ]*" "" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
# A relation field (Depends, Recommends …) on one line: "a, b (>= 1)".
function(tarvel_debian_relations field out)
  tarvel_debian_field(${field} value)
  string(REGEX REPLACE "[ \n]+" " " value "${value}")
  string(REGEX REPLACE " *, *" ", " value "${value}")
  string(REGEX REPLACE "^ *(.*[^ ,])[ ,]*$" "\\1" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tarvel \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog begins \"${changelog_head}\": its newest entry must be version ${PROJECT_VERSION}, as in project()")
endif()

tarvel_debian_field(Maintainer debian_maintainer)
set(TARVEL_PACKAGE_MAINTAINER "${debian_maintainer}" CACHE STRING
    "Maintainer of the Debian package made by cpack: name and e-mail address")
set(TARVEL_WEB_ADDRESS "" CACHE STRING
    "The program's public web site (https://...); names the home page and the screenshots in the AppStream metadata")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian wants every generated file of a source package made again during the build: the
# source package leaves data/spravka.chm out (debian/source/options), and debian/rules
# turns TARVEL_COMPILE_HELP on, which compiles it from data/src/help into the build
# folder, beside the executable, and installs that one. With the time of debian/changelog
# it comes out the same bytes as data/spravka.chm.
option(TARVEL_COMPILE_HELP "Compile spravka.chm from data/src/help (needs chmcmd) instead of taking data/spravka.chm" OFF)
set(help_from_data)
if(TARVEL_COMPILE_HELP)
  find_program(CHMCMD chmcmd REQUIRED)
  file(GLOB help_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/src/help/*)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/help/spravka.chm
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/help
                     COMMAND ${CMAKE_COMMAND} -E env TARVEL_CHMSTAMP=$<TARGET_FILE:tarvel-chmstamp>
                             sh data/src/help/render.sh ${CMAKE_BINARY_DIR}/help/spravka.chm
                     WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                     DEPENDS ${help_sources} tarvel-chmstamp ${CMAKE_SOURCE_DIR}/debian/changelog
                     COMMENT "Compiling the help")
  add_custom_target(compiled_help ALL DEPENDS ${CMAKE_BINARY_DIR}/help/spravka.chm
                    COMMAND ${CMAKE_COMMAND} -E copy help/spravka.chm spravka.chm
                    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # After the data folder's copy, which may bring data/spravka.chm along.
  add_dependencies(compiled_help copy_data)
  add_dependencies(tarvel compiled_help)
  set(help_from_data PATTERN spravka.chm EXCLUDE)
endif()

install(TARGETS tarvel RUNTIME DESTINATION ${TARVEL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${TARVEL_DATA_DIR}
        PATTERN "src" EXCLUDE
        PATTERN ".gitkeep" EXCLUDE
        ${help_from_data})
if(TARVEL_COMPILE_HELP)
  install(FILES ${CMAKE_BINARY_DIR}/help/spravka.chm DESTINATION ${TARVEL_DATA_DIR})
endif()

file(RELATIVE_PATH data_from_program /${TARVEL_PROGRAM_DIR} /${TARVEL_DATA_DIR})
file(RELATIVE_PATH program_from_bin /${CMAKE_INSTALL_BINDIR} /${TARVEL_PROGRAM_DIR}/tarvel)
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(GLOB entries RELATIVE \"\${root}/${TARVEL_DATA_DIR}\" \"\${root}/${TARVEL_DATA_DIR}/*\")
  foreach(entry \${entries})
    file(CREATE_LINK \"${data_from_program}/\${entry}\" \"\${root}/${TARVEL_PROGRAM_DIR}/\${entry}\" SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY \"\${root}/${CMAKE_INSTALL_BINDIR}\")
  file(CHMOD \"\${root}/${CMAKE_INSTALL_BINDIR}\" DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
  file(CREATE_LINK \"${program_from_bin}\" \"\${root}/${CMAKE_INSTALL_BINDIR}/tarvel\" SYMBOLIC)
")

# Menu entry, icons and AppStream metadata.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tarvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${TARVEL_APP_ID}.desktop)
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
               ${CMAKE_BINARY_DIR}/packaging/${TARVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TARVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The copyright file (machine-readable, from NOTICE and LICENSES/) and the changelog
# are those of debian/; NOTICE, which says where each data file and picture comes from
# and what was changed, goes beside them. debhelper installs the first two itself, so
# debian/rules turns TARVEL_PACKAGE_DOCS off.
option(TARVEL_PACKAGE_DOCS "Install debian/copyright and debian/changelog in the documentation folder" ON)
install(FILES ${CMAKE_SOURCE_DIR}/NOTICE DESTINATION ${TARVEL_DOC_DIR})
if(TARVEL_PACKAGE_DOCS)
  install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION ${TARVEL_DOC_DIR})
endif()

# Debian wants the changelog and the manual page compressed, without a time stamp.
set(compressed_docs)
foreach(doc changelog tarvel.1 tarvel.ru.1)
  if(doc STREQUAL "changelog")
    set(in ${CMAKE_SOURCE_DIR}/debian/changelog)
  else()
    set(in ${CMAKE_SOURCE_DIR}/packaging/${doc})
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${doc}.gz
                     COMMAND sh -c "gzip -9nc '${in}' > '${CMAKE_BINARY_DIR}/packaging/${doc}.gz'"
                     DEPENDS ${in} VERBATIM)
  list(APPEND compressed_docs ${CMAKE_BINARY_DIR}/packaging/${doc}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${compressed_docs})
if(TARVEL_PACKAGE_DOCS)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${TARVEL_DOC_DIR})
endif()
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarvel.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1 RENAME tarvel.1.gz)

# cpack -G DEB: the library dependencies come from dpkg-shlibdeps, run by debdepends.cmake.
tarvel_debian_field(Package package_name)
tarvel_debian_field(Section package_section)
tarvel_debian_field(Priority package_priority)
tarvel_debian_relations(Recommends package_recommends)
# The packages named in Depends besides the substitutions (${shlibs:Depends} is computed by
# debdepends.cmake, ${misc:Depends} is debhelper's): what dpkg-shlibdeps cannot see, the
# plugins Qt loads by name (WebP pictures) and Qt's own texts in Russian.
tarvel_debian_relations(Depends package_depends)
string(REGEX REPLACE "\\$\\{[^}]*\\}(, )?" "" package_depends "${package_depends}")
string(REGEX REPLACE "(, )+$" "" package_depends "${package_depends}")
tarvel_debian_field(Description package_description)
# The first line is the summary; the others lose their leading blank, " ." stands for an
# empty line. (REGEX REPLACE would apply "^" again after every match.)
string(FIND "${package_description}" "\n" first_end)
string(SUBSTRING "${package_description}" 0 ${first_end} package_summary)
math(EXPR first_end "${first_end} + 2")
string(SUBSTRING "${package_description}" ${first_end} -1 package_description)
string(REPLACE "\n .\n" "\n\n" package_description "${package_description}")
string(REPLACE "\n " "\n" package_description "${package_description}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${package_name})
set(CPACK_PACKAGE_VENDOR "Tarvel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TARVEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${package_summary}")
set(CPACK_PACKAGE_DESCRIPTION "${package_description}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debdepends.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION ${package_section})
set(CPACK_DEBIAN_PACKAGE_PRIORITY ${package_priority})
# The help is a compiled HTML help file; the program hands it to the desktop's viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${package_recommends}")
# Qt's own texts (context menus, standard dialogs) in Russian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${package_depends}")
if(TARVEL_WEB_ADDRESS)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARVEL_WEB_ADDRESS}")
endif()
# Every file's time in the package is the newest changelog entry's (as dpkg-buildpackage
# does), unless SOURCE_DATE_EPOCH is set: two builds of one commit give the same bytes.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(DPKG_PARSECHANGELOG)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CMAKE_SOURCE_DIR}/debian/changelog -S Timestamp
                  OUTPUT_VARIABLE changelog_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(status EQUAL 0 AND changelog_time MATCHES "^[0-9]+$")
    file(WRITE ${CMAKE_BINARY_DIR}/packaging/cpack-time.cmake
         "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${changelog_time})\nendif()\n")
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/cpack-time.cmake)
  endif()
endif()
include(CPack)

# The screenshots named in the AppStream metadata (see packaging/screenshots/screenshots.cpp).
add_executable(tarvel-screenshots EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/packaging/screenshots/screenshots.cpp)
target_link_libraries(tarvel-screenshots PRIVATE tarvelwidgets)
