# The browser build (Emscripten): the game as a page, its data, art, fonts and scripts packed
# beside it. Included by CMakeLists.txt only when building with Emscripten (scripts/web).

# The libraries are built static only; their packages then name no target without "-static".
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

# Programs that would never run in a page are not built.
set_target_properties(kelvaro_viewer PROPERTIES EXCLUDE_FROM_ALL ON)

# The game's code reports unreadable data by exceptions it catches itself. A routine that awaits
# another hands over to it by a tail call (symmetric transfer), which WebAssembly has as a feature;
# ordinary calls must not become tail calls, which lose arguments passed by value (docs/web.md).
foreach(target kelvaro_engine kelvaro_game kelvaro)
  target_compile_options(${target} PRIVATE -fexceptions -mtail-call -fno-optimize-sibling-calls)
endforeach()

# The fonts, cut down to the characters the game can show, and the scripts the page may run.
set(KELVARO_WEB_STAGE ${CMAKE_BINARY_DIR}/web-stage)
file(GLOB_RECURSE KELVARO_WEB_TEXT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json ${CMAKE_SOURCE_DIR}/assets/*.json
  ${CMAKE_SOURCE_DIR}/src/localization/*.cpp ${CMAKE_SOURCE_DIR}/src/localization/*.h)
file(GLOB KELVARO_WEB_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.txt ${CMAKE_SOURCE_DIR}/web/scripts/*.txt)
add_custom_command(
  OUTPUT ${KELVARO_WEB_STAGE}/fonts.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KELVARO_WEB_STAGE}/fonts
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web/pack-fonts ${CMAKE_SOURCE_DIR} ${KELVARO_WEB_STAGE}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${KELVARO_WEB_STAGE}/fonts.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/pack-fonts ${KELVARO_WEB_TEXT}
  COMMENT "Cutting the fonts down for the browser")
add_custom_command(
  OUTPUT ${KELVARO_WEB_STAGE}/scripts.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KELVARO_WEB_STAGE}/scripts
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KELVARO_WEB_STAGE}/scripts
  COMMAND ${CMAKE_COMMAND} -E copy ${KELVARO_WEB_SCRIPTS} ${KELVARO_WEB_STAGE}/scripts
  COMMAND ${CMAKE_COMMAND} -E touch ${KELVARO_WEB_STAGE}/scripts.stamp
  DEPENDS ${KELVARO_WEB_SCRIPTS})
add_custom_target(kelvaro_web_stage DEPENDS ${KELVARO_WEB_STAGE}/fonts.stamp ${KELVARO_WEB_STAGE}/scripts.stamp)
add_dependencies(kelvaro kelvaro_web_stage)

set(KELVARO_WEB_PAGE ${CMAKE_SOURCE_DIR}/web/shell.html)
set(KELVARO_WEB_PRE_JS ${CMAKE_SOURCE_DIR}/web/store.js)
set_target_properties(kelvaro PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${KELVARO_WEB_PAGE};${KELVARO_WEB_PRE_JS};${KELVARO_WEB_STAGE}/fonts.stamp;${KELVARO_WEB_STAGE}/scripts.stamp")
target_link_options(kelvaro PRIVATE
  -fexceptions -mtail-call
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -sTOTAL_STACK=8MB
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -lidbfs.js
  # The JavaScript helpers SDL's audio calls (in a file: a "$" does not survive the build's shell).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
  "-sEXPORTED_RUNTIME_METHODS=['FS']"
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${KELVARO_WEB_PAGE}"
  "SHELL:--pre-js ${KELVARO_WEB_PRE_JS}"
  # One packed file of the data, art, sound, fonts and scripts, mounted where the game looks.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${KELVARO_WEB_STAGE}/fonts@/assets/fonts"
  "SHELL:--preload-file ${KELVARO_WEB_STAGE}/scripts@/scripts")
add_custom_command(TARGET kelvaro POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/kelvaro-page.js $<TARGET_FILE_DIR:kelvaro>/kelvaro-page.js)
