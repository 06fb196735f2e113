# The browser build (emscripten). The libraries the desktop build finds as packages are header-only here:
# nlohmann-json, fmt (header-only mode), CLI11 and stb_truetype come from Debian's headers, each linked into
# a folder of its own so that no other system header shadows emscripten's. SDL, curl, threads, GoogleTest
# and Google Benchmark are not part of this build.
set(REEFBLADE_WEB_HEADERS ${PROJECT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${REEFBLADE_WEB_HEADERS})
foreach(folder nlohmann fmt CLI stb)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "web build: /usr/include/${folder} is missing (make web installs it)")
    endif()
    if(NOT EXISTS ${REEFBLADE_WEB_HEADERS}/${folder})
        file(CREATE_LINK /usr/include/${folder} ${REEFBLADE_WEB_HEADERS}/${folder} SYMBOLIC)
    endif()
endforeach()

add_library(reefblade_web_headers INTERFACE)
target_include_directories(reefblade_web_headers SYSTEM INTERFACE ${REEFBLADE_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS reefblade_web_headers)
add_library(reefblade_web_fmt INTERFACE)
target_compile_definitions(reefblade_web_fmt INTERFACE FMT_HEADER_ONLY)
target_link_libraries(reefblade_web_fmt INTERFACE reefblade_web_headers)
add_library(fmt::fmt ALIAS reefblade_web_fmt)
add_library(CLI11::CLI11 ALIAS reefblade_web_headers)
# The remote configuration reads a file on the main thread in the browser: no transfer library, no threads.
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# The game throws and catches (bad saved data, bad content): exceptions stay on in every object. The
# routines' symmetric transfer between coroutines needs WebAssembly's tail calls; the toolchain's coroutines
# live in std::experimental (the engine's coroutine header picks them), which it flags as deprecated.
add_compile_options(-fexceptions -mtail-call -include ${CMAKE_CURRENT_LIST_DIR}/web/std_compat.h
                    -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

# The page: the program (reefblade.js + reefblade.wasm), the content and the UI fonts packed into
# reefblade.data, and the page that loads them with a progress bar.
function(reefblade_web_program)
    set(web ${REEFBLADE_SRC}/app/web)
    add_executable(reefblade ${REEFBLADE_SRC}/app/web_main.cpp)
    target_link_libraries(reefblade PRIVATE reefblade_app reefblade_warnings)
    set(fonts /usr/share/fonts/truetype/dejavu)
    target_link_options(reefblade PRIVATE
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB -sMIN_WEBGL_VERSION=1
        -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_reefblade_web_mix,_reefblade_web_median_frame_ms,_reefblade_web_locate,_reefblade_web_world_position
        -sEXIT_RUNTIME=0 -lidbfs.js -lhtml5 -lGL
        "SHELL:--pre-js ${web}/pre.js"
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
        "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
        "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
    set_target_properties(reefblade PROPERTIES SUFFIX ".js" LINK_DEPENDS ${web}/pre.js)
    add_custom_command(TARGET reefblade POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/index.html $<TARGET_FILE_DIR:reefblade>/index.html)
endfunction()
