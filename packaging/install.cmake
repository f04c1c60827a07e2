# What "cmake --install" puts under the prefix besides the program and the
# files of share/zelvik, and the Debian package made of it (scripts/package.sh).
#
#   bin/zelvik
#   share/zelvik/translation/*.qm, share/zelvik/images/...   (see resources/, translations/)
#   share/applications/zelvik.desktop                        application-menu entry
#   share/icons/hicolor/<n>x<n>/apps/zelvik.png               its icon (tools/imagegen)
#   share/metainfo/org.zelvik.zelvik.metainfo.xml             AppStream data
#   lib/udev/rules.d/60-zelvik.rules                          device access for the seat's user

set(_pkg ${CMAKE_CURRENT_LIST_DIR})

install(CODE "
    set(ZELVIK_DESKTOP_TEMPLATE \"${_pkg}/zelvik.desktop.in\")
    set(ZELVIK_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(ZELVIK_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
")
install(SCRIPT ${_pkg}/installDesktopEntry.cmake)

file(GLOB _icon_dirs RELATIVE ${CMAKE_SOURCE_DIR}/resources/icons/hicolor
     ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/*)
foreach(_size IN LISTS _icon_dirs)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/${_size}/apps/zelvik.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}/apps)
endforeach()

# The release named in the AppStream data is the program's version.
configure_file(${_pkg}/org.zelvik.zelvik.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/org.zelvik.zelvik.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.zelvik.zelvik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# udev reads lib/udev/rules.d under /usr (the package's prefix); under another
# prefix the rule is installed for reference and needs copying to /etc/udev/rules.d.
install(FILES ${CMAKE_SOURCE_DIR}/udev/60-zelvik.rules DESTINATION lib/udev/rules.d)

# ---- Debian package (cpack -G DEB) --------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvik)
set(CPACK_PACKAGE_VENDOR "Zelvik")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configurator for RGB gaming keyboards and a gaming mouse")
set(CPACK_PACKAGE_DESCRIPTION
    "Sets up key functions, macros, lighting effects, per-key colours, profiles and
mouse settings of the Kestrovane keyboards and their gaming mouse over USB HID,
and upgrades their firmware. Installs udev rules that let the user at the seat
open the devices.")
set(CPACK_PACKAGE_CONTACT "Zelvik developers <zelvik@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${_pkg}/debian/postinst ${_pkg}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
