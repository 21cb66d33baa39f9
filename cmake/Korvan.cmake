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

# korvan_folder_tests(NAME [DEPS targets...]) builds every *.cpp below the current folder into
# one GoogleTest executable and registers its tests with CTest. Tests run headless.
function(korvan_folder_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        KORVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        KORVAN_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "KORVAN_BACKEND=headless;ASAN_OPTIONS=detect_leaks=1"
                   TIMEOUT 300)
endfunction()
