# Shared settings for every Tolvane target, and one helper to declare a test suite.

function(tolvane_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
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

# tolvane_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT])
# A GoogleTest suite (or, with QT, a Qt Test suite run on the offscreen platform).
function(tolvane_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  tolvane_target_defaults(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  target_compile_definitions(${T_NAME} PRIVATE
    TOLVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    TOLVANE_SHARE_DIR="${TOLVANE_SHARE_DIR}")
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  endif()
endfunction()
