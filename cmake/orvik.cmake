# Helpers shared by every CMakeLists of the tree.

function(orvik_add_optional_subdirectory dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
  endif()
endfunction()

# orvik_module(<name> [DEPS <targets...>])
# Builds the static library orvik_<name> (folder name with '/' turned into '_')
# from every .cpp under the module folder. Headers are included as
# "<module>/<file>.h" relative to orvik-runtime/src.
function(orvik_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  string(REPLACE "/" "_" target "orvik_${name}")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${ORVIK_RUNTIME_SRC}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY ORVIK_RUNTIME_MODULES ${target})
endfunction()

# orvik_test(<executable> LABEL <label> SOURCES <files...> [LIBS <targets...>])
# One GoogleTest executable; every test in it carries the CTest label.
function(orvik_test exe)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  # A source listed before it is written (several people work in the tree at
  # once) is reported instead of breaking everyone's configure step.
  set(srcs "")
  foreach(src IN LISTS ARG_SOURCES)
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
    endif()
    if(EXISTS "${src}")
      list(APPEND srcs "${src}")
    else()
      message(WARNING "${exe}: missing test source ${src}")
    endif()
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} orvik_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  gtest_discover_tests(${exe}
    PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()

# orvik_bench(<executable> SOURCES <files...> [LIBS <targets...>])
function(orvik_bench exe)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${exe} ${ARG_SOURCES})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
