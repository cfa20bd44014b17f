# The Debian package (cpack -G DEB): what cmake --install lays out, under /usr. The shared libraries it
# links are found by dpkg-shlibdeps; the fonts and the SVG plugins are needed at run time only.
set(CPACK_PACKAGE_NAME rolvane)
set(CPACK_PACKAGE_VENDOR "Rolvane")
set(CPACK_PACKAGE_CONTACT "Rolvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tire management for a small truck fleet")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps a truck fleet's vehicles, odometer readings and tires, predicts when each tire must be
replaced, plans the purchase budget, exports an xlsx workbook and backs its database up.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-noto-cjk, fonts-material-design-icons-iconfont")
include(CPack)
