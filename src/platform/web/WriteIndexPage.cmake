cmake_minimum_required(VERSION 3.25)
# Writes SITE/index.html from TEMPLATE with the sizes of zelquor.js and
# zelquor.wasm, which the loading bar counts towards. Left alone when
# unchanged, so that its .gz is not made again for nothing.
file(SIZE ${SITE}/zelquor.js script_bytes)
file(SIZE ${SITE}/zelquor.wasm wasm_bytes)
file(READ ${TEMPLATE} page)
string(REPLACE "@ZELQUOR_SCRIPT_BYTES@" "${script_bytes}" page "${page}")
string(REPLACE "@ZELQUOR_WASM_BYTES@" "${wasm_bytes}" page "${page}")
set(written "")
if(EXISTS ${SITE}/index.html)
  file(READ ${SITE}/index.html written)
endif()
if(NOT page STREQUAL written)
  file(WRITE ${SITE}/index.html "${page}")
endif()
