# What the game reads at run time lies in ../share/quoffles, seen from its program.
set(QUOFFLES_SHARE_DIR "${PROJECT_BINARY_DIR}/share/quoffles")
file(MAKE_DIRECTORY "${QUOFFLES_SHARE_DIR}/fonts")

foreach(folder config content)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${QUOFFLES_SHARE_DIR}/${folder}" SYMBOLIC)
endforeach()

foreach(font Comfortaa-Regular.ttf Comfortaa-Bold.ttf DejaVuSans.ttf)
    find_file(FONT_${font} ${font} REQUIRED PATH_SUFFIXES share/fonts/truetype/comfortaa share/fonts/truetype/dejavu)
    file(CREATE_LINK "${FONT_${font}}" "${QUOFFLES_SHARE_DIR}/fonts/${font}" SYMBOLIC)
endforeach()

add_custom_target(game-files)
