# The program looks for its data at ../share/zubble/data from its own folder, so the installed tree can be moved whole.
# That is why these are not the distribution's adjustable folder names.
install(TARGETS zubble DESTINATION bin)
install(DIRECTORY data DESTINATION share/zubble)
install(FILES packaging/zubble.desktop DESTINATION share/applications)
install(FILES data/assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zubble.png)
