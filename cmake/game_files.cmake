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

# The calendar's recurring rules become the rows of the campaign tables, ten years of them.
set(QUOFFLES_BUILT_TABLES "${QUOFFLES_SHARE_DIR}/built/tables")
set(calendar_tables)
foreach(table sale_events double_gold_events game_events)
    set(rules "${PROJECT_SOURCE_DIR}/content/calendar/${table}.json")
    set(rows "${QUOFFLES_BUILT_TABLES}/${table}.json")
    add_custom_command(OUTPUT "${rows}"
        COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/calendar/expand_calendar.py" "${rules}" "${rows}"
        DEPENDS "${rules}" "${PROJECT_SOURCE_DIR}/tools/calendar/expand_calendar.py"
        COMMENT "Expanding the calendar of ${table}" VERBATIM)
    list(APPEND calendar_tables "${rows}")
endforeach()
add_custom_target(calendar-tables ALL DEPENDS ${calendar_tables})
add_dependencies(game-files calendar-tables)
