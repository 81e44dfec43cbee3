;The Kazcalc installer's own strings in English (Kazakh-kazcalc.nsh has the same names).

!insertmacro LANGFILE_EXT "English"

