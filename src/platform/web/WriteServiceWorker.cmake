cmake_minimum_required(VERSION 3.25)
# Writes SITE/sw.js from TEMPLATE: the list of the site's files to keep
# offline, and a version drawn from their contents. LISTING names the files
# the build makes; any other file in SITE is left from an earlier build and
# is removed, but for the .gz copies, which CompressSite.cmake keeps in step.
file(STRINGS ${LISTING} files)
file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
foreach(file IN LISTS present)
  if(NOT file IN_LIST files AND NOT file STREQUAL "sw.js" AND NOT file MATCHES "\\.gz$")
    file(REMOVE ${SITE}/${file})
  endif()
endforeach()
list(SORT files)
set(listing "")
set(fingerprint "")
foreach(file IN LISTS files)
  file(MD5 ${SITE}/${file} hash)
  string(APPEND fingerprint "${file} ${hash}\n")
  string(APPEND listing "  './${file}',\n")
endforeach()
string(MD5 version "${fingerprint}")
string(SUBSTRING ${version} 0 12 ZELQUOR_CACHE_VERSION)
set(ZELQUOR_CACHE_FILES "  './',\n${listing}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
