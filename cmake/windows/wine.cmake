# Windows builds made on Linux (the windows preset). Included before the targets: the
# MinGW runtime DLLs the installed folder ships, and Wine as the emulator that runs the
# tests and tools: every executable's emulator is the build's wine-run.sh (made from
# cmake/windows/wine-run.sh.in), which finds Qt's and MinGW's DLLs and keeps a Wine
# prefix of the build's own.
set(TARVEL_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The cross compiler does not know where ${dll} is")
  endif()
  get_filename_component(found "${found}" REALPATH)
  list(APPEND TARVEL_MINGW_RUNTIME "${found}")
endforeach()

if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(TARVEL_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARVEL_WINE)
  message(WARNING "No Wine (Debian wine64 and wine): the Windows tests cannot run on this machine")
  return()
endif()

# WINEPATH: the Windows names of Qt's bin folder and of the runtime's folders.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
set(dll_dirs "${qt_bin}")
foreach(dll ${TARVEL_MINGW_RUNTIME})
  get_filename_component(dir "${dll}" DIRECTORY)
  list(APPEND dll_dirs "${dir}")
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
set(TARVEL_WINEPATH)
foreach(dir ${dll_dirs})
  string(REPLACE "/" "\\" dir "Z:${dir}")
  list(APPEND TARVEL_WINEPATH "${dir}")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_BINARY_DIR}/wine-run.sh)
