# The installed game finds its content in share/vantorra, beside the folder of the program.
install(TARGETS vantorra DESTINATION bin)
install(DIRECTORY data ${CMAKE_BINARY_DIR}/baked ${CMAKE_BINARY_DIR}/packaged DESTINATION share/vantorra
        REGEX "\\.(mesh|picture|atlas|sound|song)\\.yaml$" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/baked/Icon.png DESTINATION share/pixmaps RENAME vantorra.png)
install(FILES cmake/vantorra.desktop DESTINATION share/applications)
