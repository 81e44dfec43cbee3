# Run by cpack after staging the files and before making a package (CPACK_PRE_BUILD_SCRIPTS):
# every staged file and folder gets the time SOURCE_DATE_EPOCH (see cpack-project.cmake), so the
# times the installer and the ZIP store do not depend on when the programs were built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not set the staged files' times")
endif()
