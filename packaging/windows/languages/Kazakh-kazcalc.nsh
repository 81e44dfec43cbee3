;The Kazcalc installer's own strings in Kazakh (English-kazcalc.nsh has the same names).

!insertmacro LANGFILE_EXT "Kazakh"

