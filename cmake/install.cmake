# The two layouts on disk (places/data_places.h holds the rule the programs follow).
#
# Build tree (portable): the programs sit at the top of the build folder and the help
# file goes beside them; DICT/ and Sys/ are made there by the importer.
#
# Installed: programs in bin/; the guide and, when the build made it, the dictionary in
# share/trovik/; a desktop entry, an icon, man pages, and the copyright and changelog in
# share/doc/trovik/. An installed program without a dictionary builds one for its user
# at the first start (from mueller7-dict, when present).
configure_file(${PROJECT_SOURCE_DIR}/data/trovik.txt ${CMAKE_BINARY_DIR}/trovik.txt COPYONLY)

include(GNUInstallDirs)
set(TROVIK_MAINTAINER "Trovik developers <trovik@example.org>")

foreach(program trovik trovik-cli trovik-import)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/trovik.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/trovik)
# Every file the importer wrote into DICT/ (the dictionary, its labels, and whatever it
# writes next), when the build has them; not the temporary "name.ext.XXXXXX" of an
# import that was cut short.
install(DIRECTORY ${CMAKE_BINARY_DIR}/DICT DESTINATION ${CMAKE_INSTALL_DATADIR}/trovik OPTIONAL
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        REGEX "\\.[^./]+\\.[A-Za-z0-9]{6}$" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/data/trovik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/trovik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Man pages and the changelog: kept as text, installed compressed (gzip -n: no name or
# time stamp inside, so the same source gives the same file).
set(compressed)
foreach(page trovik trovik-cli trovik-import)
  configure_file(${PROJECT_SOURCE_DIR}/doc/man/${page}.1 ${CMAKE_BINARY_DIR}/man/${page}.1 @ONLY)
  list(APPEND compressed man/${page}.1)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
list(APPEND compressed doc/changelog)
set(gzipped)
foreach(file ${compressed})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/${file}
    DEPENDS ${CMAKE_BINARY_DIR}/${file}
    COMMENT "Compressing ${file}")
  list(APPEND gzipped ${CMAKE_BINARY_DIR}/${file}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${gzipped})
foreach(page trovik trovik-cli trovik-import)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trovik)
