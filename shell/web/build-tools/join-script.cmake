# Joins the page script's files, in the order given, into the one script the site serves (one
# download), in a function of its own so that nothing but `kazcalcDesktop` (and the program's
# `Module`, made here when the page has none yet) reaches the page's global scope.
#
#   cmake -DOUTPUT=desktop.js "-DSOURCES=a.js;b.js" -P join-script.cmake
set(script "// The page script of the Kazakh calculators, joined from its sources by the build.\n'use strict';\n\nvar Module = globalThis.Module || {};\n\n(() => {\n")
foreach(source IN LISTS SOURCES)
  file(READ ${source} text)
  string(APPEND script "${text}\n")
endforeach()
string(APPEND script "})();\n")
file(WRITE ${OUTPUT} "${script}")
