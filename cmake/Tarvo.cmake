# Build helpers shared by every module.

# Adds every direct subfolder of dir that has a CMakeLists.txt, in name order.
function(tarvo_add_subdirs dir)
  file(GLOB entries LIST_DIRECTORIES true ${dir}/*)
  list(SORT entries)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()

option(TARVO_SANITIZE "Build the fuzz tests on their own copy of the engine under the address and undefined-behaviour sanitizers" OFF)

# The temporary folder of every test that CTest runs: 200 characters long,
# with a blank and an apostrophe, as a user's deep home folder may be, so
# that each test that writes or runs anything in its temporary folders proves
# that such paths reach the files and the engine whole.
set(TARVO_TEST_TMPDIR "${CMAKE_BINARY_DIR}/test-tmp/long o'k ")
string(LENGTH "${TARVO_TEST_TMPDIR}" tarvo_tmpdir_length)
while(tarvo_tmpdir_length LESS 200)
  string(APPEND TARVO_TEST_TMPDIR "x")
  math(EXPR tarvo_tmpdir_length "${tarvo_tmpdir_length} + 1")
endwhile()
file(MAKE_DIRECTORY "${TARVO_TEST_TMPDIR}")

# The test properties of every test's environment: headless, in that folder.
set(TARVO_TEST_ENVIRONMENT ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  ENVIRONMENT_MODIFICATION "TMPDIR=set:${TARVO_TEST_TMPDIR}")

# The locales of French and German desktops, whose decimal point is a comma,
# compiled into the build from the sources of Debian's "locales" package, so
# that tests run under them with no change to the machine. A probe checks each
# one under the environment its tests get; when it fails, they fail with it.
set(TARVO_LOCALE_DIR ${CMAKE_BINARY_DIR}/locales)
set(TARVO_TEST_LOCALES fr_FR.UTF-8 de_DE.UTF-8)
find_program(TARVO_LOCALEDEF localedef REQUIRED)
add_executable(locale_probe ${CMAKE_SOURCE_DIR}/testing/locale_probe.cpp)
set_target_properties(locale_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVO_TEST_DIR})
set(tarvo_compiled_locales)
foreach(locale ${TARVO_TEST_LOCALES})
  string(REGEX REPLACE "[.].*$" "" source ${locale})
  add_custom_command(OUTPUT ${TARVO_LOCALE_DIR}/${locale}/LC_NUMERIC
    COMMAND ${CMAKE_COMMAND} -DLOCALEDEF=${TARVO_LOCALEDEF} -DSOURCE=${source}
      -DOUTPUT=${TARVO_LOCALE_DIR}/${locale} -P ${CMAKE_CURRENT_LIST_DIR}/compile_locale.cmake
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/compile_locale.cmake
    COMMENT "Compiling the locale ${locale} for the tests" VERBATIM)
  list(APPEND tarvo_compiled_locales ${TARVO_LOCALE_DIR}/${locale}/LC_NUMERIC)
  add_test(NAME locale_probe.${locale} COMMAND locale_probe)
  set_tests_properties(locale_probe.${locale} PROPERTIES
    ENVIRONMENT "LANG=${locale};LC_ALL=${locale};LOCPATH=${TARVO_LOCALE_DIR}" FIXTURES_SETUP locale_${locale})
endforeach()
add_custom_target(tarvo_test_locales ALL DEPENDS ${tarvo_compiled_locales})
add_dependencies(locale_probe tarvo_test_locales)

# The entry of the tests without a window: it takes the environment's locale.
add_library(tarvo_test_main STATIC ${CMAKE_SOURCE_DIR}/testing/locale_test_main.cpp)
target_link_libraries(tarvo_test_main PUBLIC GTest::gtest)
# The entry of the window tests: one application object, headless, reporting
# the errors no step trapped as the program does.
add_library(tarvo_window_test_main STATIC ${CMAKE_SOURCE_DIR}/testing/window_test_main.cpp)
target_include_directories(tarvo_window_test_main PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tarvo_window_test_main PUBLIC GTest::gtest tarvo_toolkit)
target_compile_definitions(tarvo_window_test_main PRIVATE TARVO_BIN_DIR="${TARVO_BIN_DIR}")

# A gtest executable whose cases CTest runs one by one, headless; WINDOWS runs
# them inside the window tests' application object.
#   tarvo_test(name [WINDOWS] SOURCES a_test.cpp LIBS module [TIMEOUT seconds])
function(tarvo_test name)
  cmake_parse_arguments(T "WINDOWS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  set(main tarvo_test_main)
  if(T_WINDOWS)
    set(main tarvo_window_test_main)
  endif()
  add_executable(${name} ${T_SOURCES})
  # Test files are compiled a few to a unit: each one alone spends most of its
  # time on the same GoogleTest and Qt templates.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVO_TEST_DIR}
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest ${main})
  add_dependencies(${name} tarvo_test_locales)
  target_compile_definitions(${name} PRIVATE
    TARVO_BIN_DIR="${TARVO_BIN_DIR}"
    TARVO_LOCALE_DIR="${TARVO_LOCALE_DIR}"
    TARVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TARVO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  set(properties ${TARVO_TEST_ENVIRONMENT})
  if(T_TIMEOUT)
    list(APPEND properties TIMEOUT ${T_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
  set_property(GLOBAL APPEND PROPERTY TARVO_SHARED_HEADER_TARGETS ${name})
endfunction()

# The cases of a tarvo_test executable run a second time under each locale
# given, of those the build compiles, with the environment of a desktop set
# to it (LANG and LC_ALL), each named "<locale>:<case>".
#   tarvo_locale_tests(name fr_FR.UTF-8 de_DE.UTF-8)
function(tarvo_locale_tests name)
  foreach(locale ${ARGN})
    set(list ${name}_${locale}_TESTS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${locale}:" TEST_LIST ${list})
    # The environment holds several variables: a list that the discovery's
    # properties cannot carry, so it is set on the discovered cases here.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_${locale}_environment.cmake)
    file(WRITE ${script}
      "if(${list})\n"
      "  set_tests_properties(\${${list}} PROPERTIES\n"
      "    ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;LANG=${locale};LC_ALL=${locale};LOCPATH=${TARVO_LOCALE_DIR}]==]\n"
      "    ENVIRONMENT_MODIFICATION [==[TMPDIR=set:${TARVO_TEST_TMPDIR}]==]\n"
      "    FIXTURES_REQUIRED locale_${locale})\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endforeach()
endfunction()

# Files that define helpers under the same names as a neighbour's are compiled
# on their own rather than in a shared unit.
function(tarvo_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# A fuzz test: linked to the project's libraries, or with TARVO_SANITIZE built on
# its own copy of their sources under the sanitizers, which stop at the first fault.
#   tarvo_fuzz_test(name SOURCES a_fuzz_test.cpp LIBS library SANITIZED_SOURCES a.cpp b.cpp)
function(tarvo_fuzz_test name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS;SANITIZED_SOURCES" ${ARGN})
  if(NOT TARVO_SANITIZE)
    tarvo_test(${name} SOURCES ${F_SOURCES} LIBS ${F_LIBS} TIMEOUT 600)
    return()
  endif()
  add_executable(${name} ${F_SOURCES} ${F_SANITIZED_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVO_TEST_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(${name} PRIVATE -fsanitize=address,undefined)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TARVO_BIN_DIR="${TARVO_BIN_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600)
endfunction()

# A Google Benchmark executable, built only with TARVO_BENCH and run by `make bench`.
function(tarvo_bench name)
  if(NOT TARVO_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY TARVO_BENCHMARKS ${name})
endfunction()

# A numerical library: build/bin/lib<name>.so exporting its entry routines, its code in an
# object library <name>_core that the tests link directly.
#   tarvo_numlib(elemfn EXPORT elemfn SOURCES a.cpp b.cpp LIBS engine_probability
#                TESTS tests/a_test.cpp TEST_LIBS tarvo_loader)
function(tarvo_numlib name)
  cmake_parse_arguments(L "" "" "EXPORT;SOURCES;LIBS;TESTS;TEST_LIBS" ${ARGN})
  add_library(${name}_core OBJECT ${L_SOURCES})
  target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC ${L_LIBS})
  set_target_properties(${name}_core PROPERTIES CXX_VISIBILITY_PRESET hidden)
  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_core>)
  target_link_libraries(${name} PRIVATE ${L_LIBS})
  # Only the entry routines leave the library; template instances stay inside.
  list(JOIN L_EXPORT "; " exported)
  set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  file(WRITE ${version_script} "{ global: ${exported}; local: *; };\n")
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
    LINK_DEPENDS ${version_script})
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--version-script=${version_script})
  if(L_TESTS)
    tarvo_test(${name}_tests SOURCES ${L_TESTS} LIBS ${name}_core ${L_TEST_LIBS})
    add_dependencies(${name}_tests ${name})
  endif()
endfunction()

# A static library of the program; the tarvo executable links every one of them.
function(tarvo_app_module name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/app)
  target_link_libraries(${name} PUBLIC ${M_LIBS})
  set_property(GLOBAL APPEND PROPERTY TARVO_APP_MODULES ${name})
  set_property(GLOBAL APPEND PROPERTY TARVO_SHARED_HEADER_TARGETS ${name})
endfunction()

# Precompiled headers. Parsing GoogleTest and Qt took a large share of the time
# to compile a test or window file, so each is compiled once for the build: a
# target reuses the headers of its kind (a test or not, with Qt's widgets or
# not), decided once every folder has declared its targets and links.
set(TARVO_HEADERS_DIR ${CMAKE_CURRENT_LIST_DIR}/headers)
set(TARVO_WINDOW_UNITY_BATCH 6 CACHE STRING "Files of a window module compiled in one unit")

# True in out when target links a library whose name matches pattern, directly
# or through its libraries.
function(tarvo_links_matching target pattern out)
  set(seen)
  set(pending ${target})
  set(found FALSE)
  while(pending AND NOT found)
    list(POP_FRONT pending t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "${pattern}")
      set(found TRUE)
    elseif(TARGET ${t})
      get_target_property(imported ${t} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(type ${t} TYPE)
      set(links)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${t} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND links ${interface})
      endif()
      foreach(l ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
        if(NOT l MATCHES "^\\$<")
          list(APPEND pending ${l})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The target that compiles one kind's headers; the others reuse its result.
function(tarvo_headers_target kind header)
  set(source ${CMAKE_BINARY_DIR}/tarvo_headers_${kind}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Compiles the shared precompiled headers only.\n")
  endif()
  add_library(tarvo_headers_${kind} OBJECT ${source})
  target_link_libraries(tarvo_headers_${kind} PRIVATE ${ARGN})
  target_precompile_headers(tarvo_headers_${kind} PRIVATE ${TARVO_HEADERS_DIR}/${header})
endfunction()

function(tarvo_share_headers)
  tarvo_headers_target(gtest gtest_headers.h GTest::gtest)
  tarvo_headers_target(qt_gtest qt_gtest_headers.h GTest::gtest Qt6::Widgets)
  tarvo_headers_target(qt qt_headers.h Qt6::Widgets)
  # A test that links Qt Core without its widgets compiles with Qt's -fPIC.
  tarvo_headers_target(qt_core_gtest gtest_headers.h GTest::gtest Qt6::Core)
  # Tests are executables, compiled as position-independent executables.
  foreach(kind gtest qt_gtest qt_core_gtest)
    set_target_properties(tarvo_headers_${kind} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(tarvo_headers_${kind} PRIVATE -fPIE)
  endforeach()
  # A compile that uses precompiled headers is cached by ccache only when told so.
  set(launcher)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_INODECACHE=true
      ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  if(launcher)
    foreach(kind gtest qt_gtest qt_core_gtest qt)
      set_target_properties(tarvo_headers_${kind} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
    endforeach()
  endif()
  get_property(targets GLOBAL PROPERTY TARVO_SHARED_HEADER_TARGETS)
  get_property(modules GLOBAL PROPERTY TARVO_APP_MODULES)
  foreach(t ${targets})
    tarvo_links_matching(${t} "^Qt6?::(Widgets|PrintSupport|PdfWidgets)$" widgets)
    if(t IN_LIST modules)
      if(NOT widgets)
        continue()  # computing code: few headers in common
      endif()
      set(kind qt)
      # Window files spend most of their time on the same Qt and toolkit
      # templates: a few of them to a unit compile in little more than one.
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON
        UNITY_BUILD_BATCH_SIZE ${TARVO_WINDOW_UNITY_BATCH})
    elseif(widgets)
      set(kind qt_gtest)
    else()
      tarvo_links_matching(${t} "^Qt6?::" qt)
      if(qt)
        set(kind qt_core_gtest)
      else()
        set(kind gtest)
      endif()
    endif()
    target_precompile_headers(${t} REUSE_FROM tarvo_headers_${kind})
    if(launcher)
      set_target_properties(${t} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tarvo_share_headers)
