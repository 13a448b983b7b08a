# Shared settings for every Tolvane target, and one helper to declare a test suite.

function(tolvane_target_defaults target)
  # League figures are single precision on purpose: every float/double conversion is written out
  # (static_cast), so that none happens unseen.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wdouble-promotion
                                           -Wfloat-conversion)
  if(TOLVANE_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(TOLVANE_FUZZ)
    # Coverage for the fuzzer in every library it drives; only the fuzz targets link its main.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# tolvane_add_test(<name> [QT] [SOURCES <files...>] [LIBS <targets...>])
# A GoogleTest suite (with QT, a Qt Test suite of the windows, run on the offscreen platform),
# linked with the test support of tests/support (and, with QT, with tolvane_windows). Its source
# is named after it: the name less its folder's prefix ("windows_scoring_" in tests/windows/scoring)
# in CamelCase, then "Test.cpp", so reports_standing_sheet is tests/reports/StandingSheetTest.cpp.
# SOURCES gives the files instead (a suite of several files, or an older name); LIBS adds
# libraries. "NAME <name>" may stand for the first argument.
function(tolvane_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT T_NAME)
    list(POP_FRONT T_UNPARSED_ARGUMENTS T_NAME)
  endif()
  if(NOT T_NAME OR T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tolvane_add_test(${ARGN}): one name, then QT, SOURCES or LIBS")
  endif()
  if(NOT T_SOURCES)
    tolvane_test_source(${T_NAME} T_SOURCES)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  tolvane_target_defaults(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tolvane_test_support)
  target_compile_definitions(${T_NAME} PRIVATE
    TOLVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    TOLVANE_SHARE_DIR="${TOLVANE_SHARE_DIR}")
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE tolvane_windows Qt6::Test)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    # Each window suite keeps its user settings in its own folder of the build tree, never in
    # the settings file of the person running the tests.
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.config")
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  endif()
endfunction()

# The source of a one-file suite, from its name: windows_scoring_input_week in
# tests/windows/scoring is InputWeekTest.cpp.
function(tolvane_test_source name result)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${folder}_")
  string(LENGTH "${prefix}" prefix_length)
  string(FIND "${name}" "${prefix}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "tolvane_add_test(${name}): a suite of tests/${folder} is named "
                        "${prefix}<unit>, or names its SOURCES")
  endif()
  string(SUBSTRING "${name}" ${prefix_length} -1 unit)
  string(REPLACE "_" ";" words "${unit}")
  set(source "")
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND source "${first}${rest}")
  endforeach()
  string(APPEND source "Test.cpp")
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    message(FATAL_ERROR "tolvane_add_test(${name}): no ${source} in tests/${folder}")
  endif()
  set(${result} ${source} PARENT_SCOPE)
endfunction()
