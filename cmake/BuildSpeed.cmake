# Build time on a small machine: every C++ target that uses Qt's widgets or Google Test shares one
# of three precompiled headers (Qt, Google Test, both), and the test programs are
# compiled as unity builds, several test files to a compilation, without optimisation. Applied once to every target
# after the whole tree is configured, so a new library or test program gets it without a line of
# its own.
#
# A test file that cannot share a compilation with the others of its program (a name of its
# anonymous namespace that another test file of the program defines too, a macro of its own) is
# compiled alone: its path goes into SUITE_UNITY_ALONE in tests/unity_alone.cmake. A target that
# must not use the shared headers sets the target property SUITE_NO_PCH.

option(SUITE_PCH "Precompiled headers shared by the targets" ON)
option(SUITE_UNITY_TESTS "Compile the test programs as unity builds" ON)
set(SUITE_UNITY_BATCH 8 CACHE STRING "Test files to a unity compilation")

set(SUITE_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <filesystem> <fstream> <functional>
  <memory> <optional> <string> <string_view> <utility> <vector>)
set(SUITE_PCH_QT <QPointer> <QString> <QWidget> <QImage> <QPainter>)
set(SUITE_PCH_GTEST <gtest/gtest.h>)
set(SUITE_TEST_CODE_FLAGS -O0 -g1)

# All buildsystem targets of a directory and the directories below it.
function(_suite_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _suite_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether a target links, directly or through the tree's own libraries, a library matching `regex`.
function(_suite_links target regex out)
  set(seen "")
  set(queue ${target})
  set(found FALSE)
  while(queue AND NOT found)
    list(POP_FRONT queue t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "${regex}")
      set(found TRUE)
      break()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND libs ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND libs ${iface})
    endif()
    foreach(l IN LISTS libs)
      if(NOT l MATCHES "^\\$<")   # generator expressions: not followed
        list(APPEND queue ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(suite_speed_up_build)
  if(SUITE_FUZZ OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()   # the shared headers are checked with GCC; clang insists on identical macros
  endif()
  if(TARGET vcl)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
  endif()
  find_package(GTest QUIET)
  include(${PROJECT_SOURCE_DIR}/tests/unity_alone.cmake OPTIONAL)
  _suite_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(testsDir "${PROJECT_SOURCE_DIR}/tests")
  set(pchDir ${CMAKE_BINARY_DIR}/pch)
  file(MAKE_DIRECTORY ${pchDir})

  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    set(hasCxx FALSE)
    foreach(s IN LISTS sources)
      if(s MATCHES "\\.(cpp|cc|cxx)$")
        set(hasCxx TRUE)
        break()
      endif()
    endforeach()
    if(NOT hasCxx)
      continue()
    endif()
    get_target_property(srcDir ${t} SOURCE_DIR)
    string(FIND "${srcDir}/" "${testsDir}/" atTests)

    if(SUITE_UNITY_TESTS AND atTests EQUAL 0)
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${SUITE_UNITY_BATCH})
      foreach(s IN LISTS sources)
        get_filename_component(path ${s} ABSOLUTE BASE_DIR ${srcDir})
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
        if(rel IN_LIST SUITE_UNITY_ALONE)
          set_source_files_properties(${path} TARGET_DIRECTORY ${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()

    _suite_links(${t} "^GTest::(gtest|gtest_main|gmock|gmock_main|GTest|Main)$" usesGTest)
    if(atTests EQUAL 0 AND usesGTest)
      # The tests' own code is compiled without optimisation and with line tables only, in half
      # the time; the code they test keeps the build type's flags. (Benchmarks link no GTest.)
      target_compile_options(${t} PRIVATE ${SUITE_TEST_CODE_FLAGS})
    endif()

    get_target_property(noPch ${t} SUITE_NO_PCH)
    if(NOT SUITE_PCH OR noPch)
      continue()
    endif()
    _suite_links(${t} "^Qt6::(Widgets|Gui)$" usesQt)
    set(kind std)
    if(usesQt)
      string(APPEND kind _qt)
    endif()
    if(usesGTest)
      string(APPEND kind _gtest)
    endif()
    if(kind STREQUAL "std")
      # The standard library alone saves little, and GCC 12 loses track of the system headers it
      # loads from a precompiled header: their false array-bounds warnings would show.
      continue()
    endif()
    # one target per kind compiles the header; the others of that kind reuse it
    if(NOT TARGET suite_pch_${kind})
      # written only when it changes: a new file at every configuration compiled the headers again
      file(CONFIGURE OUTPUT ${pchDir}/${kind}.cpp CONTENT "// compiles the shared precompiled header\n")
      add_library(suite_pch_${kind} OBJECT ${pchDir}/${kind}.cpp)
      set(headers ${SUITE_PCH_STD})
      if(usesQt)
        target_link_libraries(suite_pch_${kind} PRIVATE Qt6::Widgets)
        list(APPEND headers ${SUITE_PCH_QT})
      endif()
      if(usesGTest)
        target_link_libraries(suite_pch_${kind} PRIVATE GTest::gtest)
        list(APPEND headers ${SUITE_PCH_GTEST})
        target_compile_options(suite_pch_${kind} PRIVATE ${SUITE_TEST_CODE_FLAGS})  # as its users
      endif()
      target_compile_features(suite_pch_${kind} PRIVATE cxx_std_20)
      target_precompile_headers(suite_pch_${kind} PRIVATE ${headers})
    endif()
    set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM suite_pch_${kind})
    # GCC 12 loses track of the system headers it loads from a precompiled header, and their
    # false bounds warnings (std::string's operator+ inlined into a test: array bounds, string
    # overflow and overread) would show; the sanitizer pass checks the bounds of every access the
    # tests reach.
    target_compile_options(${t} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    if(type STREQUAL "EXECUTABLE")
      # the header is compiled as position-independent library code (-fPIC); a program's own
      # -fPIE would make GCC refuse the header and compile every file without it
      target_compile_options(${t} PRIVATE -fPIC)
    endif()
  endforeach()
endfunction()

# Leaves every window test program (a test program that links Qt's widgets) under `dir` out of the
# default build, except the programs in `keep`; tests/CMakeLists.txt leaves them out of the test
# list.
function(suite_keep_only_window_tests dir keep)
  _suite_collect_targets(${dir} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE" OR t IN_LIST keep)
      continue()
    endif()
    _suite_links(${t} "^Qt6::(Widgets|Gui)$" usesQt)
    if(NOT usesQt)
      continue()
    endif()
    set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
  endforeach()
endfunction()
