# The browser build's libraries: Debian's header-only ones, reached through an include folder that
# holds only them (the whole system include folder would shadow Emscripten's own C library).
set(DENTIST_WEB_INCLUDE ${PROJECT_BINARY_DIR}/include/system)
file(MAKE_DIRECTORY ${DENTIST_WEB_INCLUDE})
foreach(library glm nlohmann stb boost)
  file(CREATE_LINK /usr/include/${library} ${DENTIST_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()
add_library(dentist_web_headers INTERFACE)
target_include_directories(dentist_web_headers SYSTEM INTERFACE ${DENTIST_WEB_INCLUDE})
foreach(target glm::glm nlohmann_json::nlohmann_json Boost::headers)
  add_library(${target} ALIAS dentist_web_headers)
endforeach()
# The game catches exceptions (a damaged save or preference file): keep them working.
target_compile_options(dentist_options INTERFACE -fexceptions)
target_link_options(dentist_options INTERFACE -fexceptions)
