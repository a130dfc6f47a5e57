# The Debian package (scripts/package.sh runs `cpack -G DEB`), and the test that installs into a
# scratch prefix and checks what is there and what the package holds.
set(TERRIVOX_MAINTAINER "Terrivox32 Developers <terrivox32@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME terrivox32)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Terrivox32 Developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random map generator for WarCraft II")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TERRIVOX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description under the summary line; CPack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Terrivox32 makes random maps for the real-time strategy game WarCraft II.
You describe a map (its size and climate, land, water, rivers, lakes, forest
and mountains, the players, gold mines and oil patches, starting resources and
units, unit statistics and upgrade costs) and mark any value Random; it builds
the terrain, places mines, oil patches, start locations and startup units, and
writes a map file (.pud) that the game and its editor open. The same settings
and seed always give the same map.

The package holds the command-line tool terrivox and, when it was built, the
desktop program terrivox32.")
include(CPack)

if(TERRIVOX_TESTS)
  if(TARGET terrivox32)
    set(desktop yes)
  else()
    set(desktop no)
  endif()
  add_test(NAME InstallAndPackage
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tests/install/check-install.sh
                   ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_LIST_DIR}/.. ${PROJECT_VERSION} ${desktop}
                   $<TARGET_FILE:terrivox>)
  set_tests_properties(InstallAndPackage PROPERTIES TIMEOUT 300)
endif()
