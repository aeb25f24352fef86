# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules for the program and its desktop files, and the Debian package.
#
#   cmake --install <build dir> --prefix <prefix>
#   cpack -G DEB --config <build dir>/CPackConfig.cmake     (or: ./zelvo.sh package)
#
# Everything that identifies the application on a desktop uses one id: the
# launcher's file name, the metainfo's component id and the icon's name.
if(NOT ZELVO_BUILD_UI)
  return()
endif()

include(GNUInstallDirs)

set(ZELVO_APP_ID org.zelvocube.ZelvoCube)
# The date of the release named by PROJECT_VERSION; change both together.
set(ZELVO_RELEASE_DATE 2026-12-15)
set(ZELVO_MAINTAINER "Zelvo Cube Simulator developers <maintainers@zelvocube.org>"
    CACHE STRING "Maintainer field of the Debian package: name and contact address")

set(_zelvo_data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS ZelvoCube RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${_zelvo_data}/${ZELVO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${_zelvo_data}/${ZELVO_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${ZELVO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${ZELVO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The two ".ZEL" types; update-mime-database (a dpkg trigger for the package)
# builds the cache from it.
install(FILES ${_zelvo_data}/${ZELVO_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ZELVO_APP_ID}.xml)

# hicolor/<N>x<N>/apps/<id>.png and hicolor/scalable/apps/<id>.svg, drawn by tools/icongen.
install(DIRECTORY ${_zelvo_data}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian package. CPack's default version keeps three components; the
# program's version has four, so it is set in full.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvocube)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelvo Cube Simulator")
set(CPACK_PACKAGE_CONTACT "${ZELVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cube puzzle with 2x2 stickers a face")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME zelvocube)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The summary above is the first line of the package's description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zelvo Cube Simulator shows a cube puzzle with six faces of 2x2 stickers as a
cross-shaped net and as a picture in three dimensions. Shift a row or column
of the net to turn a ring of eight stickers; a log of 49 moves with undo, a
scrambler, a shortest-solution solver, move-data files that replay a game and
style files for the face colours complete it.")
include(CPack)
