# A Debian package of the installed files: cpack -G DEB in a release build
# (scripts/build-deb.sh). Library dependencies come from the binaries.
set(CPACK_PACKAGE_NAME "folioharbour")
set(CPACK_PACKAGE_VENDOR "Folioharbour")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${FH_SUPPORT_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop note organiser with categories of rich-text pages")
set(CPACK_PACKAGE_DESCRIPTION
    "Folioharbour Lite keeps notes in 20 categories of up to 50 pages, each page\n"
    "with a title line and rich-text fields arranged by a page design or freely.\n"
    "The data files stay exchangeable with the Windows build of the program.\n"
    "Includes folioharbour-tool, which checks, dumps and exports the data files.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${FH_PRODUCT_WEB_PAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Folioharbour <${FH_SUPPORT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION "editors")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them: the X11 platform plugin
# and the fonts the page designs measure with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
