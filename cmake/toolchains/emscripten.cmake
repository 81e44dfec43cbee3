# The web edition: Debian's emscripten (em++ with its own clang, lld and binaryen), the programs
# as JavaScript + WebAssembly pairs, the tests run under Node (or in a browser, see shell/web).

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# em++ runs its JavaScript tools with Node and finds their modules (acorn) only when Debian's
# Node module folder comes first in NODE_PATH; compiling and linking get it through a launcher.
set(CMAKE_CXX_COMPILER_LAUNCHER env "NODE_PATH=/usr/share/nodejs")
set(CMAKE_CXX_LINKER_LAUNCHER env "NODE_PATH=/usr/share/nodejs")

# JavaScript-based C++ exceptions: they work together with Asyncify in this binaryen.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Test programs run under Node; Node 20's own fetch would take the .wasm file's path for a URL.
find_program(KAZCALC_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${KAZCALC_NODE};--no-experimental-fetch")
