# Helper functions that create, link and register every target of the project.

# Installed programs live together with the resource folder rsc/ in one application folder, as in
# the build tree's bin/; links in the binary folder put them on the PATH.
include(GNUInstallDirs)
set(ZEL_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/zelHTML5Gallery)
# The repository's root, also for projects of their own that build parts of it (the imaging benchmark).
get_filename_component(ZEL_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

set(ZEL_WARNINGS -Wall -Wextra -Wpedantic)
set(ZEL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

function(zel_apply_common_options target)
  target_compile_options(${target} PRIVATE ${ZEL_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
  if(ZEL_SANITIZE)
    target_compile_options(${target} PRIVATE ${ZEL_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${ZEL_SANITIZER_FLAGS})
  endif()
  if(ZEL_FUZZ_COVERAGE)
    # Coverage instrumentation everywhere, so that long fuzzing runs see into the libraries they
    # drive. Only scripts/fuzz-long's build has it: it makes all picture work about three times slower.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

include(ZelPrecompiledHeaders)

# zel_add_core_library(<name> [PIXEL_WORK] SOURCES ... LINKS ...): a static library of the headless
# core. Headers are included as "<folder>/<Header>.h" relative to core/. A PIXEL_WORK library is
# optimised a little (-O1) in sanitizer Debug builds too: unoptimised instrumented pixel loops make
# every test that writes a gallery several times slower. Optimising everything instead would triple
# the compile time of the rest, which gains nothing from it. The pixel-work libraries share one
# precompiled header made with their options.
function(zel_optimise_pixel_work target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()

function(zel_add_core_library name)
  cmake_parse_arguments(ARG "PIXEL_WORK" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ZEL_SOURCE_ROOT}/core)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui ${ARG_LINKS})
  zel_apply_common_options(${name})
  if(ARG_PIXEL_WORK AND ZEL_SANITIZE)
    zel_optimise_pixel_work(${name})
    zel_reuse_precompiled_headers(${name} pixelwork)
  else()
    zel_reuse_precompiled_headers(${name} core)
  endif()
endfunction()

# zel_add_program(<name> [INSTALL] SOURCES ... LINKS ...): an executable placed in bin/ beside rsc/
# (which the whole build writes; nothing waits for it to compile); with INSTALL also installed into the
# application folder, with a link to it in the binary folder.
function(zel_add_program name)
  cmake_parse_arguments(ARG "INSTALL" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  zel_apply_common_options(${name})
  zel_reuse_precompiled_headers(${name} program)
  if(NOT ARG_INSTALL)
    return()
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION ${ZEL_INSTALL_APPDIR})
  # A relative link, so that the tree works under any prefix.
  file(RELATIVE_PATH target /${CMAKE_INSTALL_BINDIR} /${ZEL_INSTALL_APPDIR}/${name})
  install(CODE "
    set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bindir}\")
    file(CREATE_LINK ${target} \"\${bindir}/${name}\" SYMBOLIC)
    message(STATUS \"Installing: \${bindir}/${name}\")")
endfunction()

# zel_add_unit_test(<name> SOURCES ... LINKS ...): a GoogleTest executable registered with CTest.
# Tests find their data through compile definitions, never through the working folder; the resource
# folder they read is written by the whole build, so they are run after it.
# MAIN names the library with main() (zel_test_main, a headless QGuiApplication, unless given).
function(zel_add_unit_test name)
  cmake_parse_arguments(ARG "" "MAIN" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN zel_test_main)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_MAIN} GTest::gtest ${ARG_LINKS})
  target_compile_definitions(${name} PRIVATE
    ZEL_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    ZEL_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared"
    ZEL_RSC_DIR="${CMAKE_BINARY_DIR}/bin/rsc/")
  zel_apply_common_options(${name})
  zel_reuse_precompiled_headers(${name} test)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# zel_add_test_support(<name> SOURCES ... LINKS ...): fixtures shared by several test executables,
# compiled once as a static library; its folder is on its users' include path.
function(zel_add_test_support name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC GTest::gtest ${ARG_LINKS})
  target_compile_definitions(${name} PRIVATE ZEL_RSC_DIR="${CMAKE_BINARY_DIR}/bin/rsc/")
  zel_apply_common_options(${name})
  zel_reuse_precompiled_headers(${name} widgets)
endfunction()

# zel_add_fuzzer(<name> SOURCES ... LINKS ... [SEEDS dir] [SECONDS n] [RSS_MB n] [TIMEOUT s]): a libFuzzer
# target, and a short bounded run of it registered with CTest (new inputs go to a corpus folder in the
# build tree). RSS_MB and TIMEOUT bound one input's memory and time (default 2048 MB and 10 s).
function(zel_add_fuzzer name)
  cmake_parse_arguments(ARG "" "SEEDS;SECONDS;RSS_MB;TIMEOUT" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 5)
  endif()
  if(NOT ARG_RSS_MB)
    set(ARG_RSS_MB 2048)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 10)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  zel_apply_common_options(${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  file(MAKE_DIRECTORY ${corpus})
  # A fixed seed: the suite's short run tries the same inputs every time, so its outcome does not
  # depend on luck; scripts/fuzz-long explores at random.
  add_test(NAME fuzz.${name}
    COMMAND ${name} -seed=1 -max_total_time=${ARG_SECONDS} -rss_limit_mb=${ARG_RSS_MB} -timeout=${ARG_TIMEOUT} ${corpus}
            ${ARG_SEEDS})
  set_tests_properties(fuzz.${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST ${ARG_SECONDS})
endfunction()

# zel_add_gui_library(<name> SOURCES ... LINKS ...): a static library of desktop widgets (Qt Widgets).
# Headers are included as "<folder>/<Header>.h" relative to gui/.
function(zel_add_gui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ZEL_SOURCE_ROOT}/gui)
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINKS})
  zel_apply_common_options(${name})
  zel_reuse_precompiled_headers(${name} widgets)
endfunction()

# zel_add_gui_test(<name> SOURCES ... LINKS ...): a unit test of widgets, run under a QApplication on
# the offscreen platform.
function(zel_add_gui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  zel_add_unit_test(${name} MAIN zel_gui_test_main SOURCES ${ARG_SOURCES} LINKS Qt6::Widgets Qt6::Test ${ARG_LINKS})
endfunction()
