# wrenfield_test(<name> SOURCES ... LIBS ... [WRAPPER <command...>])
# A GoogleTest binary registered with CTest under <name>. WRAPPER runs the
# binary through a script, for tests that need a private D-Bus session.
find_package(GTest REQUIRED)

function(wrenfield_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;WRAPPER" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${T_WRAPPER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
