cmake_minimum_required(VERSION 3.25)
# Writes FILE.gz beside each large text-like file of SITE, for hosts that
# send it as it is to a browser that accepts gzip (see the README). GZIP -9
# -n stores no name or time, so one file always gives the same bytes. A .gz
# older than its file is made again; one whose file is gone or no longer
# worth compressing is removed.
set(compressed_types html js mjs wasm data json webmanifest css svg txt xml)
# Below this a response is about as small as its headers.
set(smallest_bytes 1024)

function(worth_compressing file result)
  set(${result} FALSE PARENT_SCOPE)
  if(NOT EXISTS ${SITE}/${file} OR IS_DIRECTORY ${SITE}/${file})
    return()
  endif()
  string(REGEX MATCH "[^.]*$" type ${file})
  string(TOLOWER "${type}" type)
  file(SIZE ${SITE}/${file} bytes)
  if(type IN_LIST compressed_types AND bytes GREATER_EQUAL smallest_bytes)
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
foreach(file IN LISTS present)
  if(file MATCHES "\\.gz$")
    string(REGEX REPLACE "\\.gz$" "" original ${file})
    worth_compressing(${original} keep)
    if(NOT keep)
      file(REMOVE ${SITE}/${file})
    endif()
    continue()
  endif()
  worth_compressing(${file} compress)
  set(gz ${SITE}/${file}.gz)
  if(NOT compress OR (EXISTS ${gz} AND NOT ${SITE}/${file} IS_NEWER_THAN ${gz}))
    continue()
  endif()
  # Written aside and moved in, so that a build cut short leaves no half file.
  execute_process(COMMAND ${GZIP} -9 -n -c ${SITE}/${file} OUTPUT_FILE ${gz}.part RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE ${gz}.part)
    message(FATAL_ERROR "gzip could not compress ${SITE}/${file}: ${failed}")
  endif()
  file(RENAME ${gz}.part ${gz})
endforeach()
