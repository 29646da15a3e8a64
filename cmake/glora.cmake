# Shared helpers for the suite's targets.

# Warnings for every target of ours.
function(glora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(GLORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A static library of the suite; includes are written from the repository root.
function(glora_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    glora_warnings(${name})
endfunction()

# A GoogleTest executable registered with ctest; its main keeps the run away from the user's own
# settings (testing/test_main.cpp).
function(glora_test name)
    if(NOT GLORA_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} glora_test_main GTest::gtest GTest::gmock)
    glora_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# A libFuzzer target, built only with GLORA_FUZZ (clang, ASan + UBSan).
function(glora_fuzzer name)
    if(NOT GLORA_FUZZ)
        return()
    endif()
    cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# A Google Benchmark executable (not run by ctest).
function(glora_benchmark name)
    if(NOT GLORA_BENCH)
        return()
    endif()
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

if(GLORA_SANITIZE AND NOT GLORA_FUZZ)
    # A whole build under the sanitizers: every test then checks memory and undefined behaviour.
    # -O1 (after the build type's own level, so it wins) keeps reports exact and compiles the
    # large test functions in a fraction of the time -O2 takes under instrumentation; -g1 gives
    # the reports their lines.
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined -O1 -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

if(GLORA_FUZZ)
    # Every library is instrumented for coverage and checked by the sanitizers.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
endif()

# Programs start with fewer relocations to apply: the relative ones, nearly all of a program's,
# are stored packed (DT_RELR) where the linker and the C library both support it.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" GLORA_HAS_PACKED_RELOCS)
if(GLORA_HAS_PACKED_RELOCS)
    add_link_options("-Wl,-z,pack-relative-relocs")
endif()
