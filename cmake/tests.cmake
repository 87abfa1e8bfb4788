# tests/<folder>/tst_*.cpp run without a display against the core library;
# tests/<folder>/widgets/tst_*.cpp drive the windows on the offscreen platform.
#
# Each kind is one executable (tests/tarvel-tests-core, tests/tarvel-tests-widgets): a
# link and a set of precompiled headers for all its files instead of one a file. Every
# file keeps its own CTest entry, <folder>[_widgets]_<file stem>, which runs the
# executable with the stem as its first argument (tests/common/testmain.h), so a failure
# still names the file and `ctest -j2` spreads the files over the cores.
#
# tests/common holds the shared main, header-only checks for both kinds, and the helpers
# for driving windows (testutil, windowcheck, screens), built into the widgets executable.
# The test files of one folder are compiled together (a unity build): half the compile
# work of a clean build, since each compile reads the Qt headers once for several files.
# Joined by folder, not by count, so that the files a file is compiled with do not change
# when another folder gains a file or a build compiles one file on its own (the monkey
# run in the sanitizer build). A helper two test files both need goes to tests/common
# rather than into each file, or the compile that joins them reports it defined twice.
# Turn it off to compile file by file.
option(TARVEL_UNITY_TESTS "Compile the test files of a folder together" ON)

set(TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
# On Windows, Qt Test writes to the debugger rather than to a standard output that is not
# a console (CTest's pipe): this keeps the results where CTest reads them. And the offscreen
# platform reads its fonts from one folder (Qt's own by default, which has none): the
# Windows fonts folder, where the Wine prefix keeps the metric-compatible fonts.
if(WIN32)
  list(APPEND TEST_ENVIRONMENT "QT_FORCE_STDERR_LOGGING=1" "QT_QPA_FONTDIR=C:\\windows\\Fonts")
endif()

# Adds the test executable of one kind (core or widgets) with the files of every
# subsystem, and a CTest entry a file.
function(tarvel_add_test_executable target kind)
  set(sources)
  foreach(sub ${SUBSYSTEMS})
    if(kind STREQUAL "widgets")
      file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${sub}/widgets/tst_*.cpp)
    else()
      file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${sub}/tst_*.cpp)
    endif()
    list(APPEND sources ${files})
  endforeach()
  set(common ${CMAKE_SOURCE_DIR}/tests/common)
  add_executable(${target} ${sources} ${common}/testmain.cpp ${common}/testmain.h)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(TARVEL_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC warns when a test class uses a type of its file's anonymous namespace once the
    # file is not the main file of its compile; each class still lives in one file only.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  target_compile_definitions(${target} PRIVATE
    TARVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TARVEL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_include_directories(${target} PRIVATE ${common})
  if(kind STREQUAL "widgets")
    target_sources(${target} PRIVATE ${common}/testutil.cpp ${common}/testutil.h
                                     ${common}/windowcheck.cpp ${common}/windowcheck.h
                                     ${common}/screens.cpp ${common}/screens.h)
    target_link_libraries(${target} PRIVATE tarvelwidgets Qt6::Test)
    target_precompile_headers(${target} PRIVATE ${TARVEL_WIDGETS_PCH} <QTest>)
  else()
    target_link_libraries(${target} PRIVATE tarvelcore Qt6::Test)
    target_precompile_headers(${target} PRIVATE ${TARVEL_CORE_PCH} <QTest>)
  endif()
  add_dependencies(${target} copy_data)

  foreach(src ${sources})
    get_filename_component(stem ${src} NAME_WE)
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" prefix ${rel})
    set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${prefix})
    add_test(NAME ${prefix}_${stem} COMMAND ${target} ${stem})
    set_tests_properties(${prefix}_${stem} PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}" TIMEOUT 600)
  endforeach()
endfunction()

# The picture test includes the Windows header there: kept out of its folder's unity build.
if(WIN32)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/data/widgets/tst_picture.cpp PROPERTIES
                              SKIP_UNITY_BUILD_INCLUSION ON)
endif()
tarvel_add_test_executable(tarvel-tests-core core)
tarvel_add_test_executable(tarvel-tests-widgets widgets)

# The monkey run is shorter in the sanitizer build, which runs everything several times slower.
if(TARVEL_SANITIZE)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/shell/widgets/tst_monkey.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS TARVEL_MONKEY_DEFAULT_ACTIONS=1500)
endif()

# The tests of codes in pictures draw their barcodes with ZXing's writer where the build
# reads pictures with ZXing-cpp (the port has no writer of linear codes).
if(TARVEL_PICTURE_READER STREQUAL "zxing-cpp")
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/lookups/widgets/tst_barcodepictures.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS TARVEL_ZXING_WRITER=1)
endif()

# The check of every window runs a second time with the screen scaled by two.
if(TEST shell_widgets_tst_everywindow)
  add_test(NAME shell_widgets_tst_everywindow_scale2 COMMAND tarvel-tests-widgets tst_everywindow)
  set_tests_properties(shell_widgets_tst_everywindow_scale2 PROPERTIES
    ENVIRONMENT "${TEST_ENVIRONMENT};QT_SCALE_FACTOR=2" TIMEOUT 600)
  # And over Qt's "windows" style, whose own place for a push button's focus frame is a
  # few pixels in from the edge, across the caption of a low button.
  add_test(NAME shell_widgets_tst_everywindow_windowsstyle COMMAND tarvel-tests-widgets tst_everywindow)
  set_tests_properties(shell_widgets_tst_everywindow_windowsstyle PROPERTIES
    ENVIRONMENT "${TEST_ENVIRONMENT};QT_STYLE_OVERRIDE=windows" TIMEOUT 600)
  # A Windows build runs it once more on Windows' own platform plugin, under Wine on a
  # virtual screen, at scale 1 and 2: real windows, Windows' fonts and styles. One Wine
  # prefix of their own (a desktop on a screen with no window manager, while the others run
  # on none), one at a time.
  if(WIN32 AND CMAKE_CROSSCOMPILING AND TARVEL_WINE)
    find_program(TARVEL_XVFB_RUN xvfb-run)
    if(TARVEL_XVFB_RUN)
      foreach(scale 1 2)
        set(name shell_widgets_tst_everywindow_windowsplatform_scale${scale})
        add_test(NAME ${name}
                 COMMAND ${TARVEL_XVFB_RUN} -a -s "-screen 0 1280x1024x24 -nolisten tcp"
                         sh ${CMAKE_BINARY_DIR}/wine-run.sh $<TARGET_FILE:tarvel-tests-widgets> tst_everywindow)
        set_tests_properties(${name} PROPERTIES
          ENVIRONMENT "QT_QPA_PLATFORM=windows;QT_SCALE_FACTOR=${scale};QT_FORCE_STDERR_LOGGING=1;TARVEL_WINEPREFIX=${CMAKE_BINARY_DIR}/wine-screen;TARVEL_WINE_UNMANAGED=1"
          RESOURCE_LOCK wine-screen TIMEOUT 900)
      endforeach()
    endif()
  endif()
endif()

# The package test packs this build with cpack: the program and its compressed documents
# must be built before it runs. The directory checks run the data generator and the
# post-office extract.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/data/tst_package.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS TARVEL_CPACK="${CMAKE_CPACK_COMMAND}" TARVEL_APP_ID="${TARVEL_APP_ID}")
add_dependencies(tarvel-tests-core tarvel tarvel-gendata tarvel-postextract)
if(TARGET package_docs)
  add_dependencies(tarvel-tests-core package_docs)
endif()
# A sanitized program keeps the source paths in its type descriptors; it is never shipped.
if(TARVEL_SANITIZE)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/data/tst_package.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS TARVEL_SANITIZED_BUILD=1)
endif()

# The windows on a headless Wayland compositor of their own (weston, qt6-wayland);
# skipped where those are missing. tst_wayland skips itself on the offscreen platform.
# Wayland is Linux's: a Windows build leaves it out.
if(NOT WIN32)
  add_test(NAME shell_wayland COMMAND sh ${CMAKE_SOURCE_DIR}/tests/shell/wayland.sh $<TARGET_FILE:tarvel-tests-widgets>)
  set_tests_properties(shell_wayland PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT
    "LC_ALL=C.UTF-8;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/shell/wayland-leaks.supp")
endif()

# The program as a screen reader sees it, over AT-SPI on a virtual screen (xvfb, a
# private session bus, at-spi2-core, python3-pyatspi); skipped where those are missing.
# AT-SPI is Linux's: a Windows build leaves it out.
if(NOT WIN32)
  add_test(NAME shell_atspi_lookup COMMAND sh ${CMAKE_SOURCE_DIR}/tests/shell/atspi_lookup.sh $<TARGET_FILE:tarvel>)
  set_tests_properties(shell_atspi_lookup PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT "LC_ALL=C.UTF-8")
endif()

if(WIN32)
  # The folder the install step gathers holds every DLL its programs and plugins import,
  # beyond Windows' own; the second run leaves the C++ runtime out and must fail.
  set(dll_check_folder ${CMAKE_BINARY_DIR}/dll-check)
  add_test(NAME windows_install_folder
           COMMAND sh -c "rm -rf '${dll_check_folder}' && '${CMAKE_COMMAND}' --install '${CMAKE_BINARY_DIR}' --prefix '${dll_check_folder}' >/dev/null")
  set_tests_properties(windows_install_folder PROPERTIES FIXTURES_SETUP windows_folder)
  add_test(NAME windows_dlls COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/windows/check-dlls.sh ${dll_check_folder})
  add_test(NAME windows_dlls_missing_runtime COMMAND sh -c
           "sh '${CMAKE_SOURCE_DIR}/packaging/windows/check-dlls.sh' '${dll_check_folder}' --without libstdc++-6.dll >dll-check-without.txt 2>&1; st=$?; cat dll-check-without.txt; [ $st -ne 0 ] && grep -q 'needs libstdc++-6.dll, which is neither shipped' dll-check-without.txt"
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(windows_dlls windows_dlls_missing_runtime PROPERTIES FIXTURES_REQUIRED windows_folder)
endif()
