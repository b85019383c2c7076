# The game as a folder of static files for the browser, in ${ZELQUOR_SITE_DIR}:
# the program (zelquor.js, zelquor.wasm), the page, the art in WebP, the
# font, the manifest and the service worker that keeps it all offline, and
# beside the large text-like files their gzip copies for hosts that send them.

set(ZELQUOR_HOST_ART "" CACHE PATH "The art folder a host build drew (its build folder's art/)")
if(NOT IS_DIRECTORY "${ZELQUOR_HOST_ART}")
  message(FATAL_ERROR "The web build takes its art from a host build: configure with -DZELQUOR_HOST_ART=<build>/art")
endif()
set(ZELQUOR_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the web build puts the site")
set(site ${ZELQUOR_SITE_DIR})
set(web_sources ${PROJECT_SOURCE_DIR}/src/platform/web)
find_program(ZELQUOR_CWEBP cwebp REQUIRED)
find_program(ZELQUOR_PYFTSUBSET pyftsubset REQUIRED)
find_program(ZELQUOR_GZIP gzip REQUIRED)
set(ZELQUOR_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans lies")

# The art: each picture in WebP at its own size, the sounds as they are, and
# an index of names and sizes built into the program. Read when configuring,
# so a new host drawing needs a new configure; scripts/web does both.
file(GLOB host_pictures CONFIGURE_DEPENDS ${ZELQUOR_HOST_ART}/*.png)
file(GLOB host_sounds CONFIGURE_DEPENDS ${ZELQUOR_HOST_ART}/*.wav)
# The contact sheet is for the developers; the app icons stay PNG for the manifest.
list(FILTER host_pictures EXCLUDE REGEX "/contact-sheet\\.png$")
set(art_index "")
set(site_art "")
foreach(png IN LISTS host_pictures)
  get_filename_component(name ${png} NAME_WE)
  # The app icons are the manifest's, as PNG; the game draws none of them.
  if(name MATCHES "^icon_(192|512|maskable_512)$")
    add_custom_command(OUTPUT ${site}/icons/${name}.png
      COMMAND ${CMAKE_COMMAND} -E copy ${png} ${site}/icons/${name}.png
      DEPENDS ${png} VERBATIM)
    list(APPEND site_art ${site}/icons/${name}.png)
    continue()
  endif()
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  string(APPEND art_index "picture ${name} ${width} ${height}\n")
  set(webp ${site}/art/${name}.webp)
  # Lettering and edges stay sharp at this quality (sharp_yuv keeps thin
  # coloured strokes), and the pictures come to about a fifth of the PNGs.
  add_custom_command(OUTPUT ${webp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/art
    COMMAND ${ZELQUOR_CWEBP} -quiet -q 80 -alpha_q 80 -m 6 -sharp_yuv ${png} -o ${webp}
    DEPENDS ${png} VERBATIM)
  list(APPEND site_art ${webp})
endforeach()
foreach(wav IN LISTS host_sounds)
  get_filename_component(name ${wav} NAME_WE)
  string(APPEND art_index "sound ${name}\n")
  add_custom_command(OUTPUT ${site}/art/${name}.wav
    COMMAND ${CMAKE_COMMAND} -E copy ${wav} ${site}/art/${name}.wav
    DEPENDS ${wav} VERBATIM)
  list(APPEND site_art ${site}/art/${name}.wav)
endforeach()
set(art_index_file ${CMAKE_CURRENT_BINARY_DIR}/web/index.txt)
file(CONFIGURE OUTPUT ${art_index_file} CONTENT "${art_index}")

# DejaVu Sans for Latin text, cut down to the letters of the game's six
# languages; the browser's own fonts draw any other script.
set(font_letters "U+0020-007E,U+00A0-017F,U+2007,U+2010-2027,U+2030-203A,U+20AC,U+2190-2193,U+2264-2265,U+2713")
set(site_fonts "")
foreach(face IN ITEMS DejaVuSans DejaVuSans-Bold)
  string(TOLOWER ${face} file)
  set(woff ${site}/fonts/${file}.woff2)
  add_custom_command(OUTPUT ${woff}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/fonts
    COMMAND ${ZELQUOR_PYFTSUBSET} ${ZELQUOR_FONT_DIR}/${face}.ttf --unicodes=${font_letters} --flavor=woff2
            --layout-features=* --output-file=${woff}
    DEPENDS ${ZELQUOR_FONT_DIR}/${face}.ttf VERBATIM)
  list(APPEND site_fonts ${woff})
endforeach()

set(site_pages "")
foreach(page IN ITEMS page.js manifest.webmanifest)
  add_custom_command(OUTPUT ${site}/${page}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_sources}/site/${page} ${site}/${page}
    DEPENDS ${web_sources}/site/${page} VERBATIM)
  list(APPEND site_pages ${site}/${page})
endforeach()
add_custom_target(zelquor_site_files DEPENDS ${site_art} ${site_fonts} ${site_pages})

# The program, with the word lists and the art index inside it.
add_executable(zelquor_web CommandLine.cpp WebGame.cpp web_main.cpp)
target_link_libraries(zelquor_web PRIVATE zelquor_catalogue zelquor_web_front)
set_target_properties(zelquor_web PROPERTIES
  OUTPUT_NAME zelquor
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${site}
  LINK_DEPENDS "${art_index_file}")
target_link_options(zelquor_web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=0
  "SHELL:-s EXPORTED_FUNCTIONS=_main,_free"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF8ToString"
  "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--embed-file ${art_index_file}@/art/index.txt")

# The page tells its loading bar how many bytes the program comes to.
add_custom_command(OUTPUT ${site}/index.html
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${web_sources}/site/index.html
          -P ${web_sources}/WriteIndexPage.cmake
  DEPENDS zelquor_web ${web_sources}/site/index.html ${web_sources}/WriteIndexPage.cmake VERBATIM)
list(APPEND site_pages ${site}/index.html)

# Last, the service worker, with every file of the site and a version that
# changes with any of them, so that an update replaces the offline copy whole.
# Files of an earlier build that this one no longer makes are removed first.
# Then the .gz copies, made from the files as they now are.
set(site_files ${site_art} ${site_fonts} ${site_pages} ${site}/zelquor.js ${site}/zelquor.wasm)
list(TRANSFORM site_files REPLACE "^${site}/" "")
list(JOIN site_files "\n" site_listing)
set(site_listing_file ${CMAKE_CURRENT_BINARY_DIR}/web/site-files.txt)
file(CONFIGURE OUTPUT ${site_listing_file} CONTENT "${site_listing}\n")
add_custom_target(zelquor_site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${web_sources}/site/sw.js -DLISTING=${site_listing_file}
          -P ${web_sources}/WriteServiceWorker.cmake
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DGZIP=${ZELQUOR_GZIP} -P ${web_sources}/CompressSite.cmake
  DEPENDS zelquor_web zelquor_site_files ${site}/index.html ${web_sources}/site/sw.js
          ${web_sources}/WriteServiceWorker.cmake ${web_sources}/CompressSite.cmake
  VERBATIM)
