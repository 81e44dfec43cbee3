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
# The installer signs its uninstaller before packing it (!uninstfinalize) and itself once written
# (!finalize) when a certificate is given (sign-exe); "%1" is the file makensis has written.
# A relative certificate path is taken from where cpack was started, not from where makensis runs.
if(NOT "$ENV{KAZCALC_SIGN_PKCS12}" STREQUAL "")
  file(REAL_PATH "$ENV{KAZCALC_SIGN_PKCS12}" certificate)
  set(ENV{KAZCALC_SIGN_PKCS12} "${certificate}")
endif()
set(CPACK_NSIS_KAZCALC_SIGN "; Not signed: no certificate given (KAZCALC_SIGN_PKCS12)")
if(CPACK_GENERATOR STREQUAL "NSIS" AND NOT "$ENV{KAZCALC_SIGN_PKCS12}" STREQUAL "")
  set(CPACK_NSIS_KAZCALC_SIGN
      "!uninstfinalize '\"${CPACK_KAZCALC_SIGN_EXE}\" \"%1\"' = 0\n  !finalize '\"${CPACK_KAZCALC_SIGN_EXE}\" \"%1\"' = 0")
endif()
