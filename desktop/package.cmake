# The Debian package of everything desktop/ installs: `make package` (cpack -G DEB) writes
# <build>/teaching-graphics_<version>_<architecture>.deb. Its dependencies come from the programs
# themselves through dpkg-shlibdeps, never from a list kept by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${TG_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${TG_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Game of Life, unit circle and function graphs for the classroom")
set(CPACK_PACKAGE_DESCRIPTION
    "Three small teaching programs in a graphics window:
lifegame, Conway's Game of Life on a 50 by 50 board, edited with the mouse;
trigstudy, the unit circle and the sine and cosine of the angle under the
mouse pointer; funcplot, six function graphs, one after another.

Each window can be enlarged by a whole factor, each pixel a sharp square, or
fill the screen, for large screens and projectors.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Control files and directories with the modes dpkg and lintian expect, whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
