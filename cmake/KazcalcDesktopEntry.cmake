# The programs' Kazakh names and descriptions have one home: their desktop entries,
# desktop/applications/kz.kazcalc.PROGRAM.desktop. The builds that name or describe a program
# elsewhere (the Windows version resource, the web pages, the site's index) read them here.

# kazcalc_desktop_entry(PROGRAM NAME_VARIABLE DESCRIPTION_VARIABLE) sets the two variables to
# the entry's Name[kk] and Comment[kk]; a change of the entry configures the build again.
function(kazcalc_desktop_entry program name_variable description_variable)
  set(entry ${PROJECT_SOURCE_DIR}/desktop/applications/kz.kazcalc.${program}.desktop)
  file(STRINGS ${entry} name REGEX "^Name\\[kk\\]=" ENCODING UTF-8)
  file(STRINGS ${entry} comment REGEX "^Comment\\[kk\\]=" ENCODING UTF-8)
  if(NOT name OR NOT comment)
    message(FATAL_ERROR "${entry} names or describes ${program} in no Name[kk] or Comment[kk] line")
  endif()
  string(REGEX REPLACE "^[^=]*=" "" name "${name}")
  string(REGEX REPLACE "^[^=]*=" "" comment "${comment}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
  set(${name_variable} "${name}" PARENT_SCOPE)
  set(${description_variable} "${comment}" PARENT_SCOPE)
endfunction()
