;The Kazcalc installer's own strings in Kazakh (English-kazcalc.nsh has the same names).

!insertmacro LANGFILE_EXT "Kazakh"

${LangFileString} KAZCALC_PROGRAM_RUNNING "$R9 бағдарламасы жұмыс істеп тұр ($R7\$R9): оны жауып, Kazcalc бағдарламасын қайта орнатыңыз."
${LangFileString} KAZCALC_REMOVING_PREVIOUS "Орнатылған нұсқа жойылуда"
