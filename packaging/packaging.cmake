# Installing and packaging the game: both programs into bin/, the content into share/reefblade/ (the programs
# find it relative to themselves, so an installed tree can move), the desktop entry, the icon at every size
# (drawn by the game's own art at build time), the AppStream metainfo, a man page per program (from its
# --help), and a Debian package through CPack.
set(REEFBLADE_HOMEPAGE "https://reefblade.example" CACHE STRING "The game's web page, named by the metainfo")
set(REEFBLADE_SCREENSHOT_URL "${REEFBLADE_HOMEPAGE}/screenshots/arena.png"
    CACHE STRING "Where the metainfo's screenshot is published (make screenshot renders it)")
set(REEFBLADE_MAINTAINER "Reefblade developers <developers@reefblade.example>"
    CACHE STRING "Maintainer named by the Debian package")
set(REEFBLADE_APP_ID "example.reefblade.Reefblade"
    CACHE STRING "AppStream id: the web page's domain reversed, then the game's name")
# The icon theme's sizes; the scalable SVG is written beside them.
set(REEFBLADE_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

# --- The icon: reefblade-icon draws the icon scene and writes the theme's size folders.
add_executable(reefblade-icon ${REEFBLADE_SRC}/app/icon_main.cpp)
target_link_libraries(reefblade-icon PRIVATE reefblade_app reefblade_warnings)
set(ICON_FILES ${PACKAGING_OUT}/icons/scalable/apps/reefblade.svg)
foreach(size IN LISTS REEFBLADE_ICON_SIZES)
    list(APPEND ICON_FILES ${PACKAGING_OUT}/icons/${size}x${size}/apps/reefblade.png)
endforeach()
string(REPLACE ";" "," ICON_SIZE_LIST "${REEFBLADE_ICON_SIZES}")
add_custom_command(OUTPUT ${ICON_FILES}
                   COMMAND reefblade-icon --out ${PACKAGING_OUT}/icons --sizes ${ICON_SIZE_LIST}
                   DEPENDS reefblade-icon
                   COMMENT "Drawing the game's icon"
                   VERBATIM)
add_custom_target(reefblade_icons ALL DEPENDS ${ICON_FILES})

# --- Man pages, from each program's --help and --version, with the files and environment it reads.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
set(MAN_PAGES)
if(HELP2MAN AND GZIP)
    set(REEFBLADE_MAN_NAME_reefblade "a sword-fish arena game")
    set(REEFBLADE_MAN_NAME_reefblade-sim "plays whole arena matches headless with an autopilot")
    foreach(program reefblade reefblade-sim)
        set(page ${PACKAGING_OUT}/man/${program}.6)
        set(sections ${PROJECT_SOURCE_DIR}/packaging/${program}.h2m)
        add_custom_command(OUTPUT ${page}.gz
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGING_OUT}/man
                           COMMAND ${HELP2MAN} --no-info --section 6 --name ${REEFBLADE_MAN_NAME_${program}}
                                   --include ${sections} --output ${page} $<TARGET_FILE:${program}>
                           COMMAND ${GZIP} -9nf ${page}
                           DEPENDS ${program} ${sections}
                           COMMENT "Writing the man page of ${program}"
                           VERBATIM)
        list(APPEND MAN_PAGES ${page}.gz)
    endforeach()
    add_custom_target(reefblade_man ALL DEPENDS ${MAN_PAGES})
else()
    message(WARNING "help2man or gzip not found: the install has no man pages (make deps-install installs them)")
    add_custom_target(reefblade_man)
endif()

# --- The metainfo names this version and its release date.
configure_file(${PROJECT_SOURCE_DIR}/packaging/reefblade.metainfo.xml.in
               ${PACKAGING_OUT}/${REEFBLADE_APP_ID}.metainfo.xml @ONLY)

# --- Install rules. The content's folder must stay Resources::INSTALLED_CONTENT_DIR away from the programs.
install(TARGETS reefblade reefblade-sim RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION share/reefblade PATTERN README.md EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/reefblade.desktop DESTINATION share/applications)
install(FILES ${PACKAGING_OUT}/${REEFBLADE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PACKAGING_OUT}/icons/ DESTINATION share/icons/hicolor)
if(MAN_PAGES)
    install(FILES ${MAN_PAGES} DESTINATION share/man/man6)
endif()

# --- The Debian package: runtime libraries (SDL2 and its ttf and image parts among them) found by
# dpkg-shlibdeps from the programs themselves, so their package names are always the system's own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reefblade)
set(CPACK_PACKAGE_VENDOR "Reefblade")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sword-fish arena game")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer a sword-fish through a sea arena shared with nine rival fish: a sword that touches another fish's body wins the fight, and the fish that finishes the match first wins it. Includes reefblade-sim, which plays whole matches headless.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${REEFBLADE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${REEFBLADE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked: the UI's font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
