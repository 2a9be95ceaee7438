# What the test programs share: their compile options and precompiled
# headers. Included before the game's own folders, so that a build starts
# with the headers that most test programs wait for.
find_package(GTest REQUIRED)

# How the tests' own code is compiled: without the optimiser, which at -O3
# took most of a test file's compile time, spent on GoogleTest's macros. The
# game's code that the tests run is built as it ships. The fortified libc
# calls need the optimiser, and are the game's hardening, not the tests'.
add_library(MorobinTestOptions INTERFACE)
target_compile_options(MorobinTestOptions INTERFACE -O0 -U_FORTIFY_SOURCE)
# Every test target, library or program, is compiled as position-independent
# code of one kind, so that each may reuse the same precompiled headers (GCC
# refuses them across -fPIE and -fPIC). Qt 6.4 adds -fPIC to all its users;
# Qt 6.8 leaves it to CMake, which gives programs -fPIE.
target_compile_options(MorobinTestOptions INTERFACE -fPIC)
target_link_libraries(MorobinTestOptions INTERFACE MorobinWarnings)
# The tests' shared helpers (support), and GoogleTest's place for a
# project's printers (a QString printed as its text), found before the
# installed one.
target_include_directories(MorobinTestOptions INTERFACE ${PROJECT_SOURCE_DIR}/tests/support
                           ${PROJECT_SOURCE_DIR}/tests/support/googletest)
# The test programs are linked with gold, faster at linking programs of Qt
# and GoogleTest than the default linker, where the toolchain has it (Debian
# 13 ships it apart, in binutils-gold); the game and its package are linked
# as Debian links them.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold MOROBIN_LINKER_GOLD)
if(MOROBIN_LINKER_GOLD)
  target_link_options(MorobinTestOptions INTERFACE -fuse-ld=gold)
endif()

# An object library whose files are compiled as a test program's are:
# position-independent as an executable, as the precompiled headers are.
function(compile_as_program target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  if(CMAKE_POSITION_INDEPENDENT_CODE)
    target_compile_options(${target} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  endif()
endfunction()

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
  compile_as_program(${name})
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <chrono> <functional> <memory>
                            <optional> <stdexcept> <string> <vector> ${PRECOMPILED_HEADERS})
endfunction()
# The game logic's tests, and the end-to-end tests, which drive the game from
# outside and hardly use Qt: the definitions of the Qt Core they link, read
# by none of these headers, may be added.
add_precompiled_headers(GTestHeaders LIBRARIES GTest::gtest)
if(MOROBIN_GUI)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
  # The widget tests, Qt Test's among them: its definitions, read by none of
  # these headers, may be added.
  add_precompiled_headers(QtWidgetsHeaders LIBRARIES Qt6::Widgets GTest::gtest
    HEADERS <QAccessible> <QApplication> <QClipboard> <QEvent> <QFile> <QFontInfo> <QImage> <QLabel>
            <QLineEdit> <QObject> <QPlainTextEdit> <QPointer> <QPushButton> <QScrollBar> <QString>
            <QTimer> <QWidget>)
endif()
