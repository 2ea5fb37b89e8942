# Fails when a file of one layer includes a header that lives in a layer above it. Includes are flat (a
# header is named without its folder), so each header name is mapped to the layer whose folder holds it.
# The course build's rooms stand above the program's layers, in their own order; no layer of the program
# includes them. Tests may include any layer and are not scanned.
#   cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Bottom to top. The course build's drawing is in rooms of its own, by the kind of thing drawn.
set(LAYERS platform app runtime dialogs modes widgets ribbon questions shell
           tools/coursegen/source tools/coursegen/survey
           tools/coursegen/drawing/glyphs tools/coursegen/drawing/ribbon tools/coursegen/drawing/slide
           tools/coursegen/drawing/windows
           tools/coursegen/checks tools/coursegen/demonstration tools/coursegen/writing)

set(index 0)
foreach(layer IN LISTS LAYERS)
  file(GLOB_RECURSE headers "${SOURCE_DIR}/${layer}/*.h")
  foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    if(DEFINED layer_of_${name} AND NOT layer_of_${name} EQUAL index)
      message(FATAL_ERROR "${name} exists in two layers; the check cannot tell which one an include means")
    endif()
    set(layer_of_${name} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

set(violations "")
set(index 0)
foreach(layer IN LISTS LAYERS)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      get_filename_component(name "${included}" NAME)
      if(DEFINED layer_of_${name} AND layer_of_${name} GREATER index)
        list(GET LAYERS ${layer_of_${name}} above)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND violations "  ${shown} (${layer}) includes ${name} (${above})\n")
      endif()
    endforeach()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

if(violations)
  message(FATAL_ERROR "Includes of a header of a layer above:\n${violations}")
endif()
message(STATUS "No layer includes a header of a layer above it")
