# The two layouts on disk.
#
# Build tree (portable): the programs sit at the top of the build folder and the help
# file goes beside them; DICT/ and Sys/ are made there by the importer.
#
# Installed: programs in bin/, help (and the generated DICT/ and Sys/) in share/trovik/,
# a desktop entry and an icon. The dictionary is generated, not installed: the help file
# says where trovik-import puts it.
configure_file(${PROJECT_SOURCE_DIR}/data/trovik.txt ${CMAKE_BINARY_DIR}/trovik.txt COPYONLY)

include(GNUInstallDirs)
foreach(program trovik trovik-cli trovik-import)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/trovik.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/trovik)
install(FILES ${PROJECT_SOURCE_DIR}/data/trovik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/trovik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
