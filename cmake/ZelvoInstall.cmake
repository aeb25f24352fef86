# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules for the program, its man page and desktop files, and the
# Debian package (with its copyright file and changelog from data/debian/).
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

# The program: bin/ in a prefix; the Debian package, section games, puts it in
# /usr/games (its own component, which only CPack asks for).
install(TARGETS zelvocube RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS zelvocube RUNTIME DESTINATION games COMPONENT games_program EXCLUDE_FROM_ALL)

# The man page, the Debian changelog and the copyright file. The first two
# are compressed as Debian wants them: gzip -9, without name or time stamp.
find_program(ZELVO_GZIP gzip REQUIRED)
set(_zelvo_docs ${PROJECT_BINARY_DIR}/data/doc)
set(_zelvo_compressed)
foreach(_zelvo_file zelvocube.6 debian/changelog)
  get_filename_component(_zelvo_name ${_zelvo_file} NAME)
  add_custom_command(
    OUTPUT ${_zelvo_docs}/${_zelvo_name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_zelvo_docs}
    COMMAND ${CMAKE_COMMAND} -E copy ${_zelvo_data}/${_zelvo_file} ${_zelvo_docs}/${_zelvo_name}
    COMMAND ${ZELVO_GZIP} -n -9 -f ${_zelvo_docs}/${_zelvo_name}
    DEPENDS ${_zelvo_data}/${_zelvo_file}
    COMMENT "Compressing ${_zelvo_file}"
    VERBATIM)
  list(APPEND _zelvo_compressed ${_zelvo_docs}/${_zelvo_name}.gz)
endforeach()
add_custom_target(zelvo_docs ALL DEPENDS ${_zelvo_compressed})

# The changelog's newest entry is the release this build makes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_zelvo_data}/debian/changelog)
file(STRINGS ${_zelvo_data}/debian/changelog _zelvo_changelog_head LIMIT_COUNT 1)
string(REPLACE "." "\\." _zelvo_version_pattern "${PROJECT_VERSION}")
if(NOT _zelvo_changelog_head MATCHES "^zelvocube \\(${_zelvo_version_pattern}\\) ")
  message(FATAL_ERROR "data/debian/changelog begins with '${_zelvo_changelog_head}': "
                      "its newest entry must be version ${PROJECT_VERSION}")
endif()

install(FILES ${_zelvo_docs}/zelvocube.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_zelvo_data}/debian/copyright ${_zelvo_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zelvocube)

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
# program's version has four, so it is set in full. Everything but the
# prefix's bin/ goes in one package: the components without a name of their
# own ("Unspecified") and the program in /usr/games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvocube)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelvo Cube Simulator")
set(CPACK_PACKAGE_CONTACT "${ZELVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cube puzzle with 2x2 stickers a face")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Unspecified games_program)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
# Directories as Debian wants them whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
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
