# Helpers shared by every folder's CMakeLists.txt.

# tamrin_library(NAME [QT] DEPS target...)
# One library target made of the .cpp files of the calling folder (not its subfolders). Files
# named *_avx2.cpp hold x86-64 vector code and are left out unless TAMRIN_VECTOR is on.
function(tamrin_library name)
  cmake_parse_arguments(A "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT TAMRIN_VECTOR)
    list(FILTER srcs EXCLUDE REGEX "_avx2\\.cpp$")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(A_QT)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()

# tamrin_test(NAME DEPS target...)
# One GoogleTest executable made of the .cpp files of the calling folder; each test case
# becomes one ctest test. Tests run without a display and with a private home folder.
function(tamrin_test name)
  cmake_parse_arguments(A "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TAMRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TAMRIN_BINARY_DIR="${PROJECT_BINARY_DIR}"
    TAMRIN_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  set(home ${PROJECT_BINARY_DIR}/test-home)
  file(MAKE_DIRECTORY ${home} ${home}/run)
  file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  # The variables are set by running each test through `env` (the target's test launcher):
  # a list-valued ENVIRONMENT property does not survive gtest_discover_tests in CMake 3.25.
  # Tests labelled "display" run on the X display that scripts/test provides.
  set(qpa offscreen)
  if("display" IN_LIST A_LABELS)
    set(qpa xcb)
  endif()
  # Sanitizer builds skip the system libraries' own leaks listed in tests/lsan_suppressions.txt.
  set(lsan "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan_suppressions.txt:print_suppressions=0")
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "env;QT_QPA_PLATFORM=${qpa};HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/run;${lsan}")
  if(A_LABELS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      PROPERTIES LABELS "${A_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()
endfunction()

# tamrin_fuzz(NAME SOURCE file DEPS target...)
# A libFuzzer target (clang only), registered as a ctest test with the label "fuzz" that
# runs for TAMRIN_FUZZ_SECONDS (default 20) seconds. The target tamrin_fuzzers builds them all.
set(TAMRIN_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz test runs")
function(tamrin_fuzz name)
  cmake_parse_arguments(A "" "SOURCE" "DEPS" ${ARGN})
  if(NOT TAMRIN_FUZZ)
    return()
  endif()
  add_executable(${name} ${A_SOURCE})
  if(NOT TARGET tamrin_fuzzers)
    add_custom_target(tamrin_fuzzers)
  endif()
  add_dependencies(tamrin_fuzzers ${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set(corpus ${PROJECT_BINARY_DIR}/fuzz-corpus/${name})
  file(MAKE_DIRECTORY ${corpus})
  add_test(NAME ${name} COMMAND ${name} -max_total_time=${TAMRIN_FUZZ_SECONDS} ${corpus})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()
