# sorvanta_tests(<name> <sources...>): one test program per tests/ folder, linked against the
# application library and the shared test support, registered with CTest test by test.
function(sorvanta_tests name)
  if(NOT SORVANTA_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE sorvanta_app sorvanta_test_support
    GTest::gtest GTest::gmock Qt6::Test Qt6::HttpServer)
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h <gtest/gtest.h>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60)
endfunction()

# Adds the folder's tests/ subfolder when tests are built.
macro(sorvanta_add_tests_dir)
  if(SORVANTA_BUILD_TESTS AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt")
    add_subdirectory(tests)
  endif()
endmacro()

# Adds every source of the calling folder to the application library.
function(sorvanta_sources)
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  target_sources(sorvanta_app PRIVATE ${_src})
endfunction()

# A tests/ folder: one test program from every .cpp of the folder.
function(sorvanta_folder_tests name)
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  sorvanta_tests(${name} ${_src})
endfunction()

# A tests/ folder whose tests share a few processes instead of one each: programs that start
# the web engine or the media framework pay that start once per shard, not once per test.
# The shards split the tests through GoogleTest's own sharding.
function(sorvanta_folder_tests_shared name shards)
  if(NOT SORVANTA_BUILD_TESTS)
    return()
  endif()
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE sorvanta_app sorvanta_test_support
    GTest::gtest GTest::gmock Qt6::Test Qt6::HttpServer)
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h <gtest/gtest.h>)
  math(EXPR _last "${shards} - 1")
  foreach(_index RANGE ${_last})
    add_test(NAME ${name}_${_index} COMMAND ${name})
    set_tests_properties(${name}_${_index} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${_index}"
      TIMEOUT 120)
  endforeach()
endfunction()
