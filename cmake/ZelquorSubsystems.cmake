# How a subsystem of the game is declared: its libraries, its tests and its
# art, all from one call in its own CMakeLists.txt.
#
#   zelquor_subsystem(<name>
#     [MODEL <files>...]    the pure model (rules, tables, generators): built as
#                           zelquor_<name>_model, without the engine, over the
#                           puzzles' shared zelquor_puzzle_model; the layer test
#                           holds it to the standard library and the models
#     SOURCES <files>...    controllers and screen designs: zelquor_<name>
#     [LINKS <targets>...]  what zelquor_<name> builds on (default zelquor_shell)
#     [TESTS <files>...]    in tests/<name>/: the test program <name>_tests
#     [ART <files>...])     in tools/artgen/<name>/: drawn by the art generator,
#                           which calls artgen::<name>::pictures()
#
#   zelquor_game(<name> ...)
#     The same, and src/app registers the game: it calls
#     <name>::registerGame(platform::GameCatalogue&), declared in
#     "<name>/Registration.h", which adds the game's screens and facts.

function(zelquor_subsystem name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MODEL;SOURCES;LINKS;TESTS;ART")
  if(NOT arg_LINKS)
    set(arg_LINKS zelquor_shell)
  endif()

  add_library(zelquor_${name} STATIC ${arg_SOURCES})
  target_link_libraries(zelquor_${name} PUBLIC ${arg_LINKS})
  if(arg_MODEL)
    add_library(zelquor_${name}_model STATIC ${arg_MODEL})
    target_include_directories(zelquor_${name}_model PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zelquor_${name}_model PUBLIC zelquor_puzzle_model)
    target_link_libraries(zelquor_${name} PUBLIC zelquor_${name}_model)
    foreach(file IN LISTS arg_MODEL)
      set_property(GLOBAL APPEND PROPERTY ZELQUOR_MODEL_FILES ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
  endif()

  if(arg_ART)
    list(TRANSFORM arg_ART PREPEND ${PROJECT_SOURCE_DIR}/tools/artgen/${name}/)
    set_property(GLOBAL APPEND PROPERTY ZELQUOR_ART_SOURCES ${arg_ART})
    set_property(GLOBAL APPEND PROPERTY ZELQUOR_ART_FAMILIES ${name})
  endif()

  if(BUILD_TESTING AND arg_TESTS)
    list(TRANSFORM arg_TESTS PREPEND ${PROJECT_SOURCE_DIR}/tests/${name}/)
    zelquor_tests(${name}_tests ${arg_TESTS})
  endif()
endfunction()

function(zelquor_game name)
  zelquor_subsystem(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZELQUOR_GAMES ${name})
endfunction()

# A GoogleTest program run by CTest, on the test host.
function(zelquor_tests name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE zelquor_test_support GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
