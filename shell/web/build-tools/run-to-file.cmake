# Runs a program built for Node and writes what it prints into a file. (Node's own fetch would
# take the program's .wasm for a URL: the program reads it from the disk instead.)
#
#   cmake -DNODE=node -DPROGRAM=program.js -DOUTPUT=file -P run-to-file.cmake
execute_process(COMMAND ${NODE} --no-experimental-fetch ${PROGRAM} OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
