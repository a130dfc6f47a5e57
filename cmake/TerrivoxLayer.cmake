# The core is built as one static library per folder of src/, each allowed to see only the
# folders below it:
#
#   settings <- mapfile <- generation <- placement <- pipeline
#               mapfile <- preview <- report
#   pipeline, report <- search
#   front ends (cli/, ui/) on top of all of them
#
# Headers are included as "folder/Header.h", but not through the source tree: each folder gets
# an include folder of its own in the build tree holding one entry, a link named after the
# folder that points at it. A target sees the include folders of its own folder and of the
# libraries it links (and theirs), and no other; so an include that points the wrong way, say
# from mapfile/ into generation/, is "No such file or directory" and the build fails.

# Makes src/NAME reachable as "NAME/..." for `target` and whatever links it.
function(terrivox_headers target name)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# terrivox_layer(NAME [DEPENDS folder...] [LIBRARIES target...]): src/NAME as terrivox_NAME.
function(terrivox_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "DEPENDS;LIBRARIES")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(terrivox_${name} STATIC ${sources})
  terrivox_headers(terrivox_${name} ${name})
  list(TRANSFORM LAYER_DEPENDS PREPEND terrivox_)
  target_link_libraries(terrivox_${name} PUBLIC ${LAYER_DEPENDS} ${LAYER_LIBRARIES})
endfunction()
