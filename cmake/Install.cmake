# The installed game finds its content in share/vantorra, beside the folder of the program.
install(TARGETS vantorra DESTINATION bin)
install(DIRECTORY data ${CMAKE_BINARY_DIR}/baked ${CMAKE_BINARY_DIR}/packaged DESTINATION share/vantorra
        REGEX "\\.(mesh|picture|atlas|sound|song)\\.yaml$" EXCLUDE)
# Menus look for icons in the theme folders under each data folder, ~/.local/share included; share/pixmaps counts only
# under /usr.
install(FILES ${CMAKE_BINARY_DIR}/baked/Icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME vantorra.png)
install(FILES cmake/vantorra.desktop DESTINATION share/applications)
