# Run by cpack after staging the files and before making a package (CPACK_PRE_BUILD_SCRIPTS): the
# installer (NSIS) of the 64-bit build also carries the 32-bit programs of the windows32 build,
# staged in x86/ and stripped as that build's cpack strips its own, so that they are byte for byte
# the programs of the -win32.zip.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
  return()
endif()
set(x86 ${CPACK_TEMPORARY_DIRECTORY}/x86)
file(MAKE_DIRECTORY ${x86})
foreach(program IN LISTS CPACK_KAZCALC_X86_PROGRAMS)
  if(NOT EXISTS ${program})
    message(FATAL_ERROR "The installer carries the 32-bit programs, and ${program} is missing: "
                        "build the windows32 preset first (scripts/setup windows32)")
  endif()
  get_filename_component(name ${program} NAME)
  file(COPY_FILE ${program} ${x86}/${name})
  execute_process(COMMAND ${CPACK_KAZCALC_X86_STRIP} ${x86}/${name} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not strip ${x86}/${name}")
  endif()
endforeach()
