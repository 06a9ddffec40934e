# The layers of the house, written once. Each library of ours is one layer in
# one room (its folder: a top folder, or one folder of platform/), and may
# include the headers of the layers it stands on and of no other: qel_layer
# says which they are, links them and sets the include folder, and
# qel_write_layers writes every room with the rooms it may include for the
# layer check (tests/layers/check_layers.sh), so the link graph and the
# include rule are one list. apps/, tests/, bench/ and fuzz/ may include
# anything.
#
#   qel_layer(TARGET [ROOM folder] [PORTABLE] [USES layers...])
#     ROOM     the folder, when it is not the current one (platform's libraries)
#     PORTABLE builds for every display, the web page's included: the check
#              refuses curses, a display's libraries and process calls there
#     USES     the layers it stands on (linked PUBLIC); a group stands for its members
#   qel_layer_group(NAME layers...)
#     an INTERFACE library of several layers (platform: text, pc and system)

set(QEL_FREE_ROOMS apps tests bench fuzz)

function(qel_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "PORTABLE" "ROOM" "USES")
  if(NOT LAYER_ROOM)
    file(RELATIVE_PATH LAYER_ROOM ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(LAYER_USES)
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
  endif()
  set_property(GLOBAL APPEND PROPERTY QEL_LAYERS ${target})
  set_property(GLOBAL PROPERTY QEL_LAYER_ROOM_${target} ${LAYER_ROOM})
  set_property(GLOBAL PROPERTY QEL_LAYER_USES_${target} "${LAYER_USES}")
  set_property(GLOBAL PROPERTY QEL_LAYER_PORTABLE_${target} ${LAYER_PORTABLE})
endfunction()

function(qel_layer_group name)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
  set_property(GLOBAL PROPERTY QEL_LAYER_GROUP_${name} "${ARGN}")
endfunction()

# The rooms a layer or a group named in USES stands for.
function(_qel_rooms_of used out)
  get_property(members GLOBAL PROPERTY QEL_LAYER_GROUP_${used})
  get_property(room GLOBAL PROPERTY QEL_LAYER_ROOM_${used})
  if(members)
    set(rooms)
    foreach(member IN LISTS members)
      get_property(memberRoom GLOBAL PROPERTY QEL_LAYER_ROOM_${member})
      list(APPEND rooms ${memberRoom})
    endforeach()
  elseif(room)
    set(rooms ${room})
  else()
    message(FATAL_ERROR "a layer stands on ${used}, which is no layer of ours (cmake/layers.cmake)")
  endif()
  set(${out} ${rooms} PARENT_SCOPE)
endfunction()

# Writes file: "room ROOM: ROOMS..." for each room, then the portable rooms
# and the free ones.
function(qel_write_layers file)
  get_property(layers GLOBAL PROPERTY QEL_LAYERS)
  set(rooms)
  foreach(layer IN LISTS layers)
    get_property(room GLOBAL PROPERTY QEL_LAYER_ROOM_${layer})
    list(APPEND rooms ${room})
  endforeach()
  list(REMOVE_DUPLICATES rooms)
  list(SORT rooms)
  set(text "# Written by the build from cmake/layers.cmake's qel_layer calls: each room\n# and the rooms it may include.\n")
  set(portable)
  foreach(room IN LISTS rooms)
    set(allowed)
    foreach(layer IN LISTS layers)
      get_property(layerRoom GLOBAL PROPERTY QEL_LAYER_ROOM_${layer})
      if(NOT layerRoom STREQUAL room)
        continue()
      endif()
      get_property(uses GLOBAL PROPERTY QEL_LAYER_USES_${layer})
      foreach(used IN LISTS uses)
        _qel_rooms_of(${used} usedRooms)
        list(APPEND allowed ${usedRooms})
      endforeach()
      get_property(isPortable GLOBAL PROPERTY QEL_LAYER_PORTABLE_${layer})
      if(isPortable)
        list(APPEND portable ${room})
      endif()
    endforeach()
    if(allowed)
      list(REMOVE_DUPLICATES allowed)
      list(REMOVE_ITEM allowed ${room})
      list(SORT allowed)
    endif()
    list(JOIN allowed " " allowedText)
    string(APPEND text "room ${room}: ${allowedText}\n")
  endforeach()
  if(portable)
    list(REMOVE_DUPLICATES portable)
  endif()
  list(JOIN portable " " portableText)
  list(JOIN QEL_FREE_ROOMS " " freeText)
  string(APPEND text "portable: ${portableText}\nfree: ${freeText}\n")
  file(WRITE ${file} "${text}")
endfunction()
