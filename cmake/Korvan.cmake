# Helpers shared by every folder's CMakeLists: one static library per source folder, one test
# executable per test folder. Sources are globbed so adding a file needs no CMake edit.

# korvan_folder_library(NAME [DEPS targets...]) builds the *.cpp of the current folder into a
# static library called NAME; a folder with no sources yet gives an INTERFACE library.
function(korvan_folder_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(srcs)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC korvan_options ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE korvan_options ${ARG_DEPS})
    endif()
endfunction()

# korvan_folder_tests(NAME [SHUFFLE_SHARDS n] [DEPS targets...]) builds every *.cpp below the
# current folder into one GoogleTest executable, which may include the fixture set
# (tests/fixtures), and registers its tests with CTest, each in a process of its own. Tests run
# headless.
#
# The program also runs whole, in shuffled order, as NAME.shuffled: one process for every test, so
# that a test leaning on what another left behind fails CI. The seed is fixed per program (from its
# name) so that a failure repeats; GoogleTest prints it first. A slow program runs in
# SHUFFLE_SHARDS processes instead (NAME.shuffled.0, ...), each a fixed share of its tests.
function(korvan_folder_tests name)
    cmake_parse_arguments(ARG "" "SHUFFLE_SHARDS" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} korvan_test_fixtures GTest::gtest
                                          GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        KORVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        KORVAN_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set(environment "KORVAN_BACKEND=headless;ASAN_OPTIONS=detect_leaks=1")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "${environment}"
                   TIMEOUT 300)

    string(MD5 digest ${name})
    string(SUBSTRING ${digest} 0 4 digest)
    math(EXPR seed "0x${digest} % 99999 + 1")
    set(shuffle --gtest_shuffle --gtest_random_seed=${seed})
    if(NOT ARG_SHUFFLE_SHARDS OR ARG_SHUFFLE_SHARDS LESS 2)
        add_test(NAME ${name}.shuffled COMMAND ${name} ${shuffle}
                 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${name}.shuffled PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
        return()
    endif()
    math(EXPR last "${ARG_SHUFFLE_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.shuffled.${shard} COMMAND ${name} ${shuffle}
                 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${name}.shuffled.${shard} PROPERTIES
            ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHUFFLE_SHARDS};GTEST_SHARD_INDEX=${shard}"
            TIMEOUT 300)
    endforeach()
endfunction()

# A seeded battle checked against its stored end save, tests/stored/<name>.sav (tests/fixtures/
# stored_result.h): runs the one test of <program> that plays it, as CTest entry stored.<name>.
function(korvan_stored_battle name program test)
    if(NOT TARGET ${program})
        return()
    endif()
    add_test(NAME stored.${name} COMMAND ${program} --gtest_filter=${test}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(stored.${name} PROPERTIES
        ENVIRONMENT "KORVAN_BACKEND=headless;ASAN_OPTIONS=detect_leaks=1;KORVAN_STORED_RESULT=${PROJECT_SOURCE_DIR}/tests/stored/${name}.sav"
        FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests;\\[  SKIPPED \\]"
        TIMEOUT 300)
endfunction()
