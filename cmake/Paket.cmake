# The Debian package: tools/paket.sh configures a build for the prefix /usr
# and runs `cpack -G DEB` on it. What the package holds is what
# cmake/Installieren.cmake installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvara-Entwickler")
set(CPACK_PACKAGE_CONTACT "Kelvara-Entwickler <kelvara@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis, and the extended description: CPack indents each line and
# turns an empty line into the paragraph mark " .".
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "astronomical clock with calendar and lunar calendar")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kelvara shows, five times a second, local time, universal time, the Julian
day, sidereal time and the positions of the sun and the moon for a chosen
place; once a second rising and setting times, the seasons, the moon's
phases, Easter and a Babylonian lunar date. Ten places with their time
zones, nine stored instants, a time machine, and pictures of the sun and
the moon.

The interface is German; English captions, help pages and manual pages
are included. The program kelvara-almanach prints the clock's values for
any instant in a terminal or as JSON, and lists its events over a range of
days as iCalendar, CSV or JSON.

An optional precise mode computes the sun and the moon from the JPL
ephemeris files of the Swiss Ephemeris library (apparent places of date,
Delta T, the moon seen from the place). The library is under the AGPL-3.0;
section 13 of the GPL-3, Kelvara's licence, allows the combination.")
# Shared libraries from dpkg-shlibdeps; the rest is loaded at run time:
# the layout's text metrics are made for Liberation Sans (with a fallback
# font texts are cut), and under Wayland Qt wants its Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# The precise mode's library (libswe2.0) comes through dpkg-shlibdeps; its
# files for 1800 to 2399 are recommended, the long span suggested.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, swe-basic-data")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "swe-standard-data")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
