# Installing, in the usual Linux desktop layout under CMAKE_INSTALL_PREFIX: the programs, their
# manual pages, and for the desktop program its desktop entry, icons, the MIME type of
# configuration files and the Default.vxp a first start reads. Included once all program targets
# exist.
include(GNUInstallDirs)

set(TERRIVOX_DATA_DIR ${CMAKE_CURRENT_LIST_DIR}/../data)

install(TARGETS terrivox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages: the version comes from project(), the date from SOURCE_DATE_EPOCH when set, so
# that a package build is reproducible. Debian ships them compressed.
string(TIMESTAMP TERRIVOX_MAN_DATE "%Y-%m-%d" UTC)
find_program(TERRIVOX_GZIP gzip)
set(TERRIVOX_MAN_PAGES terrivox)
if(TARGET terrivox32)
  list(APPEND TERRIVOX_MAN_PAGES terrivox32)
endif()
set(man_outputs)
foreach(page ${TERRIVOX_MAN_PAGES})
  set(man ${CMAKE_BINARY_DIR}/man/${page}.1)
  configure_file(${TERRIVOX_DATA_DIR}/man/${page}.1.in ${man} @ONLY)
  if(TERRIVOX_GZIP)
    add_custom_command(OUTPUT ${man}.gz
      COMMAND ${TERRIVOX_GZIP} -9 -n -c ${man} > ${man}.gz
      DEPENDS ${man} VERBATIM)
    set(man ${man}.gz)
  endif()
  list(APPEND man_outputs ${man})
endforeach()
add_custom_target(manpages ALL DEPENDS ${man_outputs})
install(FILES ${man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/../README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/terrivox32)

# The desktop program and what lets a desktop start it; a desktop entry for a program that is
# not there would only confuse the menu.
if(TARGET terrivox32)
  install(TARGETS terrivox32 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TERRIVOX_DATA_DIR}/terrivox32.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${TERRIVOX_DATA_DIR}/terrivox32-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME terrivox32.xml)
  # The settings a first start takes when the user has saved none: four players on land and
  # water, the example configuration.
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/../examples/four-players.vxp
          DESTINATION ${CMAKE_INSTALL_DATADIR}/terrivox32 RENAME Default.vxp)
  foreach(size 48 128 256)
    install(FILES ${TERRIVOX_DATA_DIR}/icons/terrivox32-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME terrivox32.png)
  endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
