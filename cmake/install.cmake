# `cmake --install` lays the game out as the build does, so that it finds its files beside its program:
# bin/quoffles and share/quoffles/, with a desktop entry and an icon for the menus.
set(QUOFFLES_ICON "${PROJECT_BINARY_DIR}/share/icons/hicolor/scalable/apps/quoffles.svg")
add_custom_command(OUTPUT "${QUOFFLES_ICON}"
    COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/desktop/make_icon.py" "${PROJECT_SOURCE_DIR}/art"
            "${QUOFFLES_ICON}"
    DEPENDS "${PROJECT_SOURCE_DIR}/tools/desktop/make_icon.py" "${PROJECT_SOURCE_DIR}/art/kit/faces.py"
    COMMENT "Drawing the desktop icon" VERBATIM)
add_custom_target(desktop-icon ALL DEPENDS "${QUOFFLES_ICON}")

install(TARGETS quoffles quoffles-server RUNTIME DESTINATION bin)

set(share share/quoffles)
install(DIRECTORY "${QUOFFLES_SHARE_DIR}/assets" "${QUOFFLES_SHARE_DIR}/built" DESTINATION ${share})
install(DIRECTORY config DESTINATION ${share})
install(DIRECTORY content DESTINATION ${share} PATTERN "*.py" EXCLUDE)
foreach(font Comfortaa-Regular.ttf Comfortaa-Bold.ttf DejaVuSans.ttf)
    file(REAL_PATH "${FONT_${font}}" font_file)
    install(FILES "${font_file}" DESTINATION ${share}/fonts RENAME ${font})
endforeach()

install(FILES "${QUOFFLES_ICON}" DESTINATION share/icons/hicolor/scalable/apps)
# The entry names the program by its full path, which is known only once the prefix is.
install(CODE "
    set(QUOFFLES_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/quoffles\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/quoffles.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/tools/desktop/quoffles.desktop.in\" \"\${entry}\" @ONLY)
")
