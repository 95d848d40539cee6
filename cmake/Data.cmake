# The programs look for data/ and fonts/ beside themselves. The data is linked, so an edit needs no rebuild.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data SYMBOLIC)

find_file(VYRA_FONT LeagueSpartan-Bold.otf REQUIRED
          PATHS /usr/share/fonts/opentype/league-spartan /usr/share/fonts/truetype/league-spartan)
configure_file(${VYRA_FONT} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/ COPYONLY)
