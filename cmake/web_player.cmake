# The web player for qel --web, in share/qel/web beside the sample disk and
# installed there. It is built with emscripten's toolchain in a build folder
# of its own (web-player/ in this one), or taken from a folder where it was
# built before (QEL_WEB_PLAYER_DIR: the folder holding qel-player.js). Without
# emscripten everything else builds as before and qel --web says what to
# install.
find_program(QEL_EMCMAKE emcmake)
set(QEL_WEB_PLAYER_DIR "" CACHE PATH "A web player built before (its folder), taken instead of building one")
if(QEL_WEB_PLAYER_DIR OR QEL_EMCMAKE)
  set(QEL_WEB_DEFAULT ON)
else()
  set(QEL_WEB_DEFAULT OFF)
endif()
option(QEL_WEB "Build the web player for qel --web (emscripten)" ${QEL_WEB_DEFAULT})
set(QEL_WEB_OUT ${CMAKE_BINARY_DIR}/share/qel/web)
set(QEL_WEB_FILES qel-player.js qel-player.wasm player_page.js player_page.css)

if(QEL_WEB AND NOT QEL_WEB_PLAYER_DIR)
  if(NOT QEL_EMCMAKE)
    message(FATAL_ERROR "QEL_WEB needs emscripten (apt-get install emscripten), or QEL_WEB_PLAYER_DIR")
  endif()
  # Debian's emscripten finds its JavaScript tools through NODE_PATH. The
  # native build's flags from the environment (a package build's hardening
  # flags) are no flags for WebAssembly, so the player's build goes without.
  set(QEL_NODE_PATH /usr/share/nodejs CACHE PATH "Where emscripten's JavaScript tools find their modules")
  set(player_env ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS
                 NODE_PATH=${QEL_NODE_PATH})
  set(QEL_WEB_BUILD ${CMAKE_BINARY_DIR}/web-player)
  set(QEL_WEB_PLAYER_DIR_USED ${QEL_WEB_BUILD}/web)
  include(ExternalProject)
  ExternalProject_Add(web_player_build
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${QEL_WEB_BUILD}
    CONFIGURE_COMMAND ${player_env} ${QEL_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G ${CMAKE_GENERATOR}
                      -DQEL_PLAYER=ON -DCMAKE_BUILD_TYPE=Release -DQEL_WERROR=${QEL_WERROR}
    BUILD_COMMAND ${player_env} ${CMAKE_COMMAND} --build <BINARY_DIR>
    INSTALL_COMMAND ""
    BUILD_ALWAYS TRUE
    USES_TERMINAL_BUILD TRUE
  )
elseif(QEL_WEB)
  set(QEL_WEB_PLAYER_DIR_USED ${QEL_WEB_PLAYER_DIR})
endif()

if(QEL_WEB)
  set(web_outputs)
  foreach(file ${QEL_WEB_FILES})
    list(APPEND web_outputs ${QEL_WEB_OUT}/${file})
  endforeach()
  # The collection's page (qel --web over many disks) has a script and a style of its own.
  set(QEL_COLLECTION_FILES ${PROJECT_SOURCE_DIR}/site/collection_page.js ${PROJECT_SOURCE_DIR}/site/collection_page.css)
  list(APPEND web_outputs ${QEL_WEB_OUT}/collection_page.js ${QEL_WEB_OUT}/collection_page.css)
  add_custom_target(web_player ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QEL_WEB_OUT}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QEL_WEB_FILES} ${QEL_WEB_OUT}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QEL_COLLECTION_FILES} ${QEL_WEB_OUT}
    WORKING_DIRECTORY ${QEL_WEB_PLAYER_DIR_USED}
    BYPRODUCTS ${web_outputs}
    COMMENT "The web player in share/qel/web")
  if(TARGET web_player_build)
    add_dependencies(web_player web_player_build)
  endif()
  install(FILES ${web_outputs} DESTINATION ${CMAKE_INSTALL_DATADIR}/qel/web)
endif()
