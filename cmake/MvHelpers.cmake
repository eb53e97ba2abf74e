# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers

# mv_add_test(<name> SOURCES ... [LIBS ...] [GUI])
# One test executable per area; GUI tests are labelled and run on the offscreen platform.
function(mv_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set(labels core)
  set(main mv_test_main_core)
  if(ARG_GUI)
    set(labels gui)
    set(main mv_test_main_gui)
  endif()
  target_link_libraries(${name} PRIVATE mv_test_support ${main} GTest::gtest GTest::gmock ${ARG_LIBS})
  # Every test reuses the one precompiled header of the test support (same flags, same headers).
  if(MV_PCH)
    target_precompile_headers(${name} REUSE_FROM mv_test_pch)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}"
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# mv_add_bench(<name> SOURCES ... [LIBS ...])
function(mv_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
endfunction()
