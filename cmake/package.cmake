# The Debian package: cpack -G DEB in the build folder (scripts/package.sh builds the
# dictionary first, so the package carries it) gives trovik_<version>_amd64.deb.
set(CPACK_PACKAGE_NAME trovik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Trovik developers")
set(CPACK_PACKAGE_CONTACT "${TROVIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small, fast English-Russian-English desktop dictionary")
# The synopsis comes first of itself; this is the long description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Trovik shows one small window that stays on top: type a word, pass it on the
command line, or copy it in any program and switch to the window, and the
matching headwords and the formatted entry appear at once. It also finds
headwords that hold the typed letters in order, jumps through the list by a
letter typed in either keyboard layout, and has a dark colour scheme.
.
The whole dictionary, built from V. K. Mueller's English-Russian dictionary,
is held in memory. trovik-cli gives the same lookups in a terminal and as JSON;
trovik-import builds the dictionary from a dictd dictionary.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TROVIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Depends from the libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Speech opens libespeak-ng.so.1 with dlopen at the first word spoken, so dpkg-shlibdeps
# does not see it and the programs run without it (speaking then names the package).
# libespeak-ng1 brings the voices (espeak-ng-data) with it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libespeak-ng1")
# To build the dictionary again, or for a user of a package made without it; the
# Hunspell dictionaries give trovik-import the word forms of both languages.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "mueller7-dict, hunspell-en-us, hunspell-ru")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
include(CPack)
