# tests/<folder>/tst_*.cpp run without a display against the core library;
# tests/<folder>/widgets/tst_*.cpp drive the windows on the offscreen platform.
file(GLOB TEST_COMMON CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/common/*.cpp ${CMAKE_SOURCE_DIR}/tests/common/*.h)
add_library(tarveltestcommon STATIC ${TEST_COMMON})
target_include_directories(tarveltestcommon PUBLIC ${CMAKE_SOURCE_DIR}/tests/common)
target_link_libraries(tarveltestcommon PUBLIC tarvelwidgets Qt6::Test)

function(tarvel_add_test src kind)
  get_filename_component(stem ${src} NAME_WE)
  get_filename_component(dir ${src} DIRECTORY)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" prefix ${rel})
  set(target ${prefix}_${stem})
  add_executable(${target} ${src})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    TARVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TARVEL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(kind STREQUAL "widgets")
    target_link_libraries(${target} PRIVATE tarveltestcommon)
  else()
    target_link_libraries(${target} PRIVATE tarvelcore Qt6::Test)
    # The header-only checks of tests/common serve the core tests too.
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
  endif()
  add_dependencies(${target} copy_data)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 600)
endfunction()

foreach(sub ${SUBSYSTEMS})
  file(GLOB core_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${sub}/tst_*.cpp)
  foreach(t ${core_tests})
    tarvel_add_test(${t} core)
  endforeach()
  file(GLOB widget_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${sub}/widgets/tst_*.cpp)
  foreach(t ${widget_tests})
    tarvel_add_test(${t} widgets)
  endforeach()
endforeach()

# The monkey run is shorter in the sanitizer build, which runs everything several times slower.
if(TARVEL_SANITIZE AND TARGET shell_widgets_tst_monkey)
  target_compile_definitions(shell_widgets_tst_monkey PRIVATE TARVEL_MONKEY_DEFAULT_ACTIONS=1500)
endif()

# The check of every window runs a second time with the screen scaled by two.
if(TARGET shell_widgets_tst_everywindow)
  add_test(NAME shell_widgets_tst_everywindow_scale2 COMMAND shell_widgets_tst_everywindow)
  set_tests_properties(shell_widgets_tst_everywindow_scale2 PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_SCALE_FACTOR=2" TIMEOUT 600)
endif()

# The package test packs this build with cpack: the program and its compressed documents
# must be built before it runs.
if(TARGET data_tst_package)
  target_compile_definitions(data_tst_package PRIVATE TARVEL_CPACK="${CMAKE_CPACK_COMMAND}" TARVEL_APP_ID="${TARVEL_APP_ID}")
  add_dependencies(data_tst_package tarvel package_docs)
endif()
