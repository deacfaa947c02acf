# Test programs, fuzz targets and benchmarks.

find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)

ravo_precompiled_header(TestHeaders USES GTest::gmock HEADERS <gmock/gmock.h>)

# Programs one folder below the build root find the resources as the shipped ones do.
function(ravo_development_program name folder)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
endfunction()

# ravo_test(<name> [SERIAL] USES <libraries> [MAIN <library>] [DESKTOP <services>] [SOURCES <files>])
# Every case runs in a process and a home folder of its own. DESKTOP names the services of scripts/with-desktop
# that each case gets. MAIN replaces the entry point, which by default has no display.
# SERIAL runs each of its tests with no other beside it.
function(ravo_test name)
    cmake_parse_arguments(ARG "SERIAL" "MAIN" "USES;DESKTOP;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        ravo_folder_sources(ARG_SOURCES)
    endif()
    if(NOT ARG_MAIN)
        set(ARG_MAIN CoreTestMain)
    endif()
    ravo_development_program(${name} testbin ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_MAIN} TestSupport ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM TestHeaders)
    if(ARG_DESKTOP)
        list(JOIN ARG_DESKTOP "," services)
        set_target_properties(${name} PROPERTIES
            CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/with-desktop;--only;${services}")
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300 RUN_SERIAL ${ARG_SERIAL})
endfunction()

# ravo_fuzzer(<name> <libraries>): <name>.cpp defines LLVMFuzzerTestOneInput, and corpus/<name>/ holds its seeds.
# Without libFuzzer the program is a test that replays them.
function(ravo_fuzzer name)
    ravo_development_program(${name} fuzzbin ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    if(RAVO_FUZZ)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${name} PRIVATE FuzzReplayMain)
        add_test(NAME ${name} COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
endfunction()

# ravo_bench(<name> <libraries>): <name>.cpp as a program that scripts/bench runs.
function(ravo_bench name)
    ravo_development_program(${name} benchbin ${name}.cpp)
    target_link_libraries(${name} PRIVATE BenchSupport ${ARGN})
endfunction()
