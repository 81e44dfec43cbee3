# Run by cpack after staging the files and before making a package (CPACK_PRE_BUILD_SCRIPTS,
# after stage-x86-programs.cmake): when a certificate is given (KAZCALC_SIGN_PKCS12, see
# sign-exe), every staged program, the installer's 32-bit ones in x86/ among them, is signed,
# so that the ZIP and the installer carry signed programs. Without one nothing changes.
if("$ENV{KAZCALC_SIGN_PKCS12}" STREQUAL "")
  return()
endif()
file(GLOB_RECURSE programs LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*.exe)
list(SORT programs)
if(programs STREQUAL "")
  message(FATAL_ERROR "No program staged in ${CPACK_TEMPORARY_DIRECTORY} to sign")
endif()
execute_process(COMMAND ${CPACK_KAZCALC_SIGN_EXE} ${programs} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not sign the staged programs")
endif()
