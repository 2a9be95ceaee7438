# What the test programs share: their compile options and precompiled
# headers. Included before the game's own folders, so that a build starts
# with the headers that most test programs wait for.
find_package(GTest REQUIRED)

# How the tests' own code is compiled. At -O3 the optimiser takes most of a
# test file's compile time, spent on GoogleTest's macros, and -O1 takes a
# quarter less than -O2; the game's code that the tests run is built as it
# ships. GCC's -Winvalid-pch says (and with
# MOROBIN_WERROR fails) when a program cannot use its precompiled headers.
add_library(MorobinTestOptions INTERFACE)
target_compile_options(MorobinTestOptions INTERFACE
  $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1> $<$<CXX_COMPILER_ID:GNU>:-Winvalid-pch>)
# Every test target, library or program, is compiled as position-independent
# code of one kind, so that each may reuse the same precompiled headers (GCC
# refuses them across -fPIE and -fPIC). Qt 6.4 adds -fPIC to all its users;
# Qt 6.8 leaves it to CMake, which gives programs -fPIE.
target_compile_options(MorobinTestOptions INTERFACE -fPIC)
target_link_libraries(MorobinTestOptions INTERFACE MorobinWarnings)
# The test programs are linked with gold, faster at linking programs of Qt
# and GoogleTest than the default linker, where the toolchain has it (Debian
# 13 ships it apart, in binutils-gold); the game and its package are linked
# as Debian links them.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold MOROBIN_LINKER_GOLD)
if(MOROBIN_LINKER_GOLD)
  target_link_options(MorobinTestOptions INTERFACE -fuse-ld=gold)
endif()

# Precompiled headers: parsing GoogleTest's and Qt's headers is most of what
# remains. Each set is compiled once, by a target that links LIBRARIES as its
# test programs do, so that its flags and definitions are theirs (GCC uses a
# precompiled header only then); the programs name it with PRECOMPILED.
# A program may define more macros than its set, if the headers do not read
# them.
set(PRECOMPILED_SOURCE ${PROJECT_BINARY_DIR}/tests/precompiled.cpp)
file(CONFIGURE OUTPUT ${PRECOMPILED_SOURCE} CONTENT "")
function(add_precompiled_headers name)
  cmake_parse_arguments(PARSE_ARGV 1 PRECOMPILED "" "" "LIBRARIES;DEFINITIONS;HEADERS")
  add_library(${name} OBJECT ${PRECOMPILED_SOURCE})
  target_link_libraries(${name} PRIVATE ${PRECOMPILED_LIBRARIES} MorobinTestOptions)
  target_compile_definitions(${name} PRIVATE ${PRECOMPILED_DEFINITIONS})
  # Compiled as the programs are: position-independent as an executable.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  if(CMAKE_POSITION_INDEPENDENT_CODE)
    target_compile_options(${name} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  endif()
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <chrono> <functional> <memory>
                            <optional> <stdexcept> <string> <vector> ${PRECOMPILED_HEADERS})
endfunction()
add_precompiled_headers(GTestHeaders LIBRARIES GTest::gtest)
if(MOROBIN_GUI)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
  # The widget tests, Qt Test's among them: its definitions, read by none of
  # these headers, may be added. The end-to-end tests drive the game from
  # outside, with Qt Core alone.
  add_precompiled_headers(QtWidgetsHeaders LIBRARIES Qt6::Widgets GTest::gtest
    HEADERS <QAccessible> <QApplication> <QClipboard> <QEvent> <QFile> <QFontInfo> <QImage> <QLabel>
            <QLineEdit> <QObject> <QPlainTextEdit> <QPointer> <QPushButton> <QScrollBar> <QString>
            <QTimer> <QWidget>)
  add_precompiled_headers(QtCoreHeaders LIBRARIES Qt6::Core GTest::gtest HEADERS <QFile> <QString>)
endif()
