# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE). The packages carry
# times: the files' times in the installer and the ZIP, and the PE header time that strip writes
# into each program. All of them are taken from SOURCE_DATE_EPOCH (strip honours it too); when it
# is not set, it is set here to the time of the last commit, so two runs on the same sources
# give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_KAZCALC_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR epoch STREQUAL "")
    message(WARNING "No SOURCE_DATE_EPOCH and no git history: the packages carry the build's times")
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
endif()
# A ZIP stores local times: UTC, whatever the zone of the machine that makes it.
set(ENV{TZ} UTC0)
# The installer is one for every Windows, 32- or 64-bit: its name says so, the ZIPs' their
# architecture.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME kazcalc-${CPACK_PACKAGE_VERSION}-setup)
endif()
