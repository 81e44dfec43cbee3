;The Kazcalc installer's own strings in English (Kazakh-kazcalc.nsh has the same names).

!insertmacro LANGFILE_EXT "English"

${LangFileString} KAZCALC_PROGRAM_RUNNING "$R9 is running ($R7\$R9): close it, then install Kazcalc again."
${LangFileString} KAZCALC_REMOVING_PREVIOUS "Removing the installed version"
