# The web page: build/web/index.html with its index.js and index.wasm, the UI font embedded.
add_executable(dentist web/WebMain.cpp)
target_link_libraries(dentist PRIVATE dentist_main)
target_precompile_headers(dentist_main PRIVATE ${DENTIST_COMMON_HEADERS})
set(DENTIST_FONTS /usr/share/fonts/truetype/dejavu)
set(DENTIST_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
set_target_properties(dentist PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                         RUNTIME_OUTPUT_DIRECTORY ${PROJECT_SOURCE_DIR}/build/web
                                         LINK_DEPENDS ${DENTIST_SHELL})
target_link_options(dentist PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sMINIFY_HTML=0
  # The blocking frame loops wait for animation frames.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=5242880
  -lidbfs.js -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_dentist_state_json -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  "SHELL:--shell-file ${DENTIST_SHELL}"
  "SHELL:--embed-file ${DENTIST_FONTS}/DejaVuSans.ttf@${DENTIST_FONTS}/DejaVuSans.ttf"
  "SHELL:--embed-file ${DENTIST_FONTS}/DejaVuSans-Bold.ttf@${DENTIST_FONTS}/DejaVuSans-Bold.ttf")
