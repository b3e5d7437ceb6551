# Precompiled headers: parsing Qt and the standard library is nearly all of a compile, so each kind of
# target reuses one header compiled once. A reused header must have been compiled with the same
# options as its users (clang also refuses one made for a library in an executable, -fPIC against
# -fPIE), so there is one small anchor target per kind, set up exactly like its users:
#   core      static libraries of the headless core (Qt Core and Gui, no widgets)
#   pixelwork the core's pixel-work libraries in sanitizer builds, which are optimised a little
#   widgets   static libraries of desktop widgets
#   program   executables: the programs, build-time tools and benchmarks (Qt Core and Gui; the few
#             sources of the desktop program's executables parse the widget headers themselves)
#   test      unit-test executables (with Qt Widgets, QtTest and GoogleTest)
# Set CMAKE_DISABLE_PRECOMPILE_HEADERS to build without them.

set(ZEL_PCH_STANDARD <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
                     <map> <memory> <optional> <utility> <vector>)

# zel_add_precompiled_header_anchors(): the anchor targets; call once Qt (and GoogleTest, when
# the tests are built) have been found.
function(zel_add_precompiled_header_anchors)
  set(source ${CMAKE_BINARY_DIR}/precompiled-header-anchor.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")

  add_library(zel_pch_core OBJECT ${source})
  target_link_libraries(zel_pch_core PRIVATE Qt6::Core Qt6::Gui)
  target_precompile_headers(zel_pch_core PRIVATE <QtCore> <QtGui> ${ZEL_PCH_STANDARD})

  set(anchors zel_pch_core zel_pch_widgets zel_pch_program)
  if(ZEL_SANITIZE)
    add_library(zel_pch_pixelwork OBJECT ${source})
    target_link_libraries(zel_pch_pixelwork PRIVATE Qt6::Core Qt6::Gui)
    target_precompile_headers(zel_pch_pixelwork PRIVATE <QtCore> <QtGui> ${ZEL_PCH_STANDARD})
    zel_optimise_pixel_work(zel_pch_pixelwork)
    list(APPEND anchors zel_pch_pixelwork)
  endif()

  add_library(zel_pch_widgets OBJECT ${source})
  target_link_libraries(zel_pch_widgets PRIVATE Qt6::Widgets)
  target_precompile_headers(zel_pch_widgets PRIVATE <QtCore> <QtGui> <QtWidgets> ${ZEL_PCH_STANDARD})

  add_executable(zel_pch_program ${source})
  target_link_libraries(zel_pch_program PRIVATE Qt6::Core Qt6::Gui)
  target_precompile_headers(zel_pch_program PRIVATE <QtCore> <QtGui> ${ZEL_PCH_STANDARD})

  if(ZEL_TESTS)
    add_executable(zel_pch_test ${source})
    # QtTest's headers but not its definitions: it defines QT_TESTCASE_BUILDDIR as each user's own
    # folder, which must not be fixed in the shared header.
    target_link_libraries(zel_pch_test PRIVATE Qt6::Widgets GTest::gtest)
    target_include_directories(zel_pch_test PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(zel_pch_test PRIVATE <QtCore> <QtGui> <QtWidgets> <QtTest> <gtest/gtest.h>
                              ${ZEL_PCH_STANDARD})
    list(APPEND anchors zel_pch_test)
  endif()
  foreach(anchor IN LISTS anchors)
    zel_apply_common_options(${anchor})
    set_target_properties(${anchor} PROPERTIES EXCLUDE_FROM_ALL ON)
  endforeach()
endfunction()

# zel_reuse_precompiled_headers(<target> <kind>): <target> uses the header of that kind's anchor. A
# project that includes these helpers without making the anchors (the imaging benchmark) builds
# without precompiled headers.
# The user also gets the anchor's include path and definitions (not its libraries): ccache
# preprocesses a source without the compiled header, so everything the header includes must be found
# then too, and GCC uses a compiled header only where the macros it was made with (QT_GUI_LIB, ...)
# are defined alike.
function(zel_reuse_precompiled_headers target kind)
  if(TARGET zel_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM zel_pch_${kind})
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:zel_pch_${kind},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:zel_pch_${kind},COMPILE_DEFINITIONS>)
  endif()
endfunction()
