# The programs' names and descriptions, in Kazakh and English, have one home: their desktop
# entries, desktop/applications/kz.kazcalc.PROGRAM.desktop. The builds that name or describe a
# program elsewhere (the Windows version resource, the Windows packages' read-me and Start-menu
# entries, the web pages, the site's index) read them here.

# kazcalc_desktop_value(PROGRAM KEY VARIABLE) sets the variable to the value of KEY (`Name`,
# `Comment[kk]`, ...) in the program's entry; a change of the entry configures the build again.
function(kazcalc_desktop_value program key variable)
  set(entry ${PROJECT_SOURCE_DIR}/desktop/applications/kz.kazcalc.${program}.desktop)
  string(REPLACE "[" "\\[" pattern "${key}")
  string(REPLACE "]" "\\]" pattern "${pattern}")
  file(STRINGS ${entry} line REGEX "^${pattern}=" ENCODING UTF-8)
  string(REGEX REPLACE "^[^=]*=" "" value "${line}")
  if(value STREQUAL "")
    message(FATAL_ERROR "${entry} has no ${key}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# kazcalc_desktop_entry(PROGRAM NAME_VARIABLE DESCRIPTION_VARIABLE) sets the two variables to
# the entry's Name[kk] and Comment[kk].
function(kazcalc_desktop_entry program name_variable description_variable)
  kazcalc_desktop_value(${program} "Name[kk]" name)
  kazcalc_desktop_value(${program} "Comment[kk]" comment)
  set(${name_variable} "${name}" PARENT_SCOPE)
  set(${description_variable} "${comment}" PARENT_SCOPE)
endfunction()
