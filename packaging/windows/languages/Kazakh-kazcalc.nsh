;The Kazcalc installer's own strings in Kazakh (English-kazcalc.nsh has the same names).

!insertmacro LANGFILE_EXT "Kazakh"

${LangFileString} KAZCALC_NEEDS_X64 "$(^Name) бағдарламасына 64 биттік Windows керек."
