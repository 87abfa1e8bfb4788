# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once the package's files are installed into the
# staging folder: the package's library dependencies, from dpkg-shlibdeps over every
# ELF file there. CPack's own way (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) starts `file` once for
# each of the package's 250 files to find them, which takes longer than the rest of the
# packing together; here the first four bytes of a file tell.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(elf_files)
foreach(path IN LISTS staged)
  if(IS_SYMLINK "${path}")
    continue()
  endif()
  file(READ "${path}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND elf_files "${path}")
  endif()
endforeach()
if(NOT elf_files)
  message(FATAL_ERROR "debdepends: no executable in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()

# dpkg-shlibdeps wants a debian/control in its working folder; an empty one serves.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O ${elf_files}
                WORKING_DIRECTORY "${work}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${work}")
if(NOT result EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "debdepends: dpkg-shlibdeps failed (${result}): ${errors}")
endif()
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
endif()
message(STATUS "debdepends: Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
