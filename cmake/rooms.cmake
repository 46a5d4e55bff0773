# Rooms and their doors. Every room is a static library that links only the
# rooms below it. All rooms share the repository root as their include root
# (headers are named "room/file.h" everywhere), so the compiler alone would
# find a header behind a closed door; the door check below is what refuses
# it: before a room's library is compiled, every quoted #include in the
# room's folder must name the room itself or one of the rooms it links,
# directly or through them. The allowed folders come from the same DOORS list
# that target_link_libraries uses, so the link graph is written in one place.

set(ZONARO_DOOR_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_doors.cmake)

# zonaro_room(TARGET FOLDER folder [DOORS room-target...] [LIBS other...]
#             [QT] SOURCES ...)
function(zonaro_room target)
  cmake_parse_arguments(R "QT" "FOLDER" "SOURCES;DOORS;LIBS" ${ARGN})
  add_library(${target} STATIC ${R_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${R_DOORS} ${R_LIBS})
  if(R_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  endif()

  set(folders ${R_FOLDER})
  foreach(door ${R_DOORS})
    get_target_property(door_folders ${door} ZONARO_ROOM_FOLDERS)
    if(NOT door_folders)
      message(FATAL_ERROR "${target}: door ${door} is not a room")
    endif()
    list(APPEND folders ${door_folders})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_target_properties(${target} PROPERTIES ZONARO_ROOM_FOLDERS "${folders}")

  file(GLOB room_files CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${R_FOLDER}/*.h ${PROJECT_SOURCE_DIR}/${R_FOLDER}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.doors)
  string(REPLACE ";" "," allowed "${folders}")
  string(REPLACE ";" "," files "${room_files}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM=${R_FOLDER} -DALLOWED=${allowed} -DFILES=${files}
            -P ${ZONARO_DOOR_CHECK}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${room_files} ${ZONARO_DOOR_CHECK}
    COMMENT "Checking the doors of ${R_FOLDER}/"
    VERBATIM)
  add_custom_target(${target}_doors DEPENDS ${stamp})
  add_dependencies(${target} ${target}_doors)
endfunction()
