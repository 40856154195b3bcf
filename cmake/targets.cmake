# Every source file below the folders, less those whose path in the project matches `except`.
function(qk_sources result except)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
  if(except)
    list(FILTER found EXCLUDE REGEX "${except}")
  endif()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# qk_library(name FOLDERS ... [EXCEPT regex] [USES libraries ...])
function(qk_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EXCEPT" "FOLDERS;USES")
  qk_sources(sources "${ARG_EXCEPT}" ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# qk_program(folder binary libraries ...): the folder as a library, so that tests can run it, and
# its main.cpp as bin/<binary> on the SDL host.
function(qk_program folder binary)
  qk_library(${folder} FOLDERS ${folder} EXCEPT "/main\\.cpp$" USES ${ARGN})
  add_executable(${folder}_main ${folder}/main.cpp)
  target_link_libraries(${folder}_main PRIVATE ${folder} host_sdl)
  set_target_properties(${folder}_main PROPERTIES
    OUTPUT_NAME ${binary} RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
  add_dependencies(programs ${folder}_main)
  set_property(GLOBAL APPEND PROPERTY QK_PROGRAMS ${folder})
endfunction()
