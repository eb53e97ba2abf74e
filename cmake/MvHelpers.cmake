# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers

# mv_layer_libs(<list var>): with MV_SHARED_LAYERS, a program's links to the layers (mv_ui, mv_core,
# mv_assets) become links to their one shared library.
function(mv_layer_libs var)
  set(libs ${${var}})
  if(MV_SHARED_LAYERS)
    list(TRANSFORM libs REPLACE "^mv_(ui|core|assets)$" mv_layers)
    list(REMOVE_DUPLICATES libs)
  endif()
  set(${var} ${libs} PARENT_SCOPE)
endfunction()

# mv_add_test(<name> SOURCES ... [LIBS ...] [GUI] [BARE] [WEB])
# One test executable per area; GUI tests are labelled and run on the offscreen platform. A BARE
# program links only GoogleTest and its LIBS, not the test support and with it the application's
# core (the runner's own tests, which check what the runner loads). A WEB program runs Qt WebEngine.
function(mv_add_test name)
  cmake_parse_arguments(ARG "GUI;BARE;WEB" "" "SOURCES;LIBS" ${ARGN})
  mv_layer_libs(ARG_LIBS)
  add_executable(${name} ${ARG_SOURCES})
  set(labels core)
  set(main mv_test_main_core)
  if(ARG_GUI)
    set(labels gui)
    set(main mv_test_main_gui)
  endif()
  set(support mv_test_support)
  if(ARG_BARE)
    set(support)
  endif()
  target_link_libraries(${name} PRIVATE ${support} ${main} GTest::gtest GTest::gmock ${ARG_LIBS})
  # Every test reuses the one precompiled header of the test support (same flags, same headers).
  if(MV_PCH AND NOT ARG_BARE)
    target_precompile_headers(${name} REUSE_FROM mv_test_pch)
  endif()
  if(ARG_WEB)
    # The sanitizers' options of a program that runs the web engine (cmake/sanitizer_options.cpp.in).
    set_target_properties(${name} PROPERTIES MV_WEB_ENGINE ON)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}"
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# mv_add_shot(<name> SOURCES ... [LIBS ...])
# A program that opens screens against the stand-in and writes screenshots for a look (not a test;
# not built with MV_SHOTS off).
function(mv_add_shot name)
  if(NOT MV_SHOTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  mv_layer_libs(ARG_LIBS)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE mv_test_support mv_test_main_gui GTest::gtest GTest::gmock ${ARG_LIBS})
endfunction()

# mv_add_bench(<name> SOURCES ... [LIBS ...])
function(mv_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  mv_layer_libs(ARG_LIBS)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
endfunction()

# mv_unity(<target>...): compiles each target's C++ files in unity batches, each batch the files of
# one folder (at most MV_UNITY_BATCH of them, the folder's files spread evenly over its batches).
# A file whose SKIP_UNITY_BUILD_INCLUSION is set (the generated catalogues) is compiled alone.
# Call it after every folder has added its files.
function(mv_unity)
  if(NOT MV_UNITY)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(folders)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
      get_source_file_property(skip "${path}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(generated "${path}" TARGET_DIRECTORY ${target} GENERATED)
      if(skip OR generated)
        continue()
      endif()
      get_filename_component(folder "${path}" DIRECTORY)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      if(NOT DEFINED files_${key})
        list(APPEND folders ${key})
        set(folder_${key} "${folder}")
      endif()
      list(APPEND files_${key} "${path}")
    endforeach()
    foreach(key IN LISTS folders)
      list(SORT files_${key})
      list(LENGTH files_${key} count)
      math(EXPR batches "(${count} + ${MV_UNITY_BATCH} - 1) / ${MV_UNITY_BATCH}")
      math(EXPR per_batch "(${count} + ${batches} - 1) / ${batches}")
      file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${folder_${key}}")
      string(MAKE_C_IDENTIFIER "${name}" name)
      set(index 0)
      foreach(path IN LISTS files_${key})
        math(EXPR batch "${index} / ${per_batch}")
        set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
                                    PROPERTIES UNITY_GROUP "${name}_${batch}")
        math(EXPR index "${index} + 1")
      endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endforeach()
endfunction()

# Every target made below <dir>, for mv_unity over the whole project.
function(mv_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    mv_targets_below("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
