# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS). CPack's ZIP lists the
# files in the order the staging folder's file system returns them, which differs between file
# systems (ext4 and tmpfs, say); the ZIP is written again with its entries in name order, by the
# same archive writer (cmake -E tar), so that its bytes do not depend on where it was made.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.zip$")
    continue()
  endif()
  execute_process(COMMAND ${CPACK_KAZCALC_CMAKE} -E tar tf ${package}
                  OUTPUT_VARIABLE entries RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not list ${package}")
  endif()
  string(REGEX REPLACE "\n$" "" entries "${entries}")
  string(REPLACE "\n" ";" entries "${entries}")
  list(SORT entries)
  list(JOIN entries "\n" listing)
  get_filename_component(staging ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
  file(WRITE ${package}.entries "${listing}\n")
  execute_process(COMMAND ${CPACK_KAZCALC_CMAKE} -E tar cf ${package}.sorted --format=zip
                          --files-from=${package}.entries
                  WORKING_DIRECTORY ${staging} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not write ${package} in name order")
  endif()
  file(RENAME ${package}.sorted ${package})
  file(REMOVE ${package}.entries)
endforeach()
