# Installation under a prefix and the Debian package.
#
#   PREFIX/bin/remivo, crivex, zelvora-db
#   PREFIX/share/zelvora/Relatorios/*.rtm       the shipped templates (read only; each user
#                                              gets a copy in the workstation folder)
#   PREFIX/share/applications/*.desktop        menu entries (Office;Finance;)
#   PREFIX/share/icons/hicolor/scalable/apps/  their icons
#
# Qt's own Portuguese texts come from Debian's qt6-translations-l10n, a dependency.

install(TARGETS remivo crivex zelvora-db RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/payroll/reports/Relatorios/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zelvora/Relatorios
        FILES_MATCHING PATTERN "*.rtm")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/remivo.desktop ${CMAKE_SOURCE_DIR}/packaging/crivex.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zelvora-remivo.svg
              ${CMAKE_SOURCE_DIR}/packaging/zelvora-crivex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelvora")
set(CPACK_PACKAGE_CONTACT "Zelvora <suporte@zelvora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Zelvora: folha de pagamento (remivo) e consulta SCPC (crivex)")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Library dependencies as Debian names them (dpkg-shlibdeps), plus what is loaded at run time:
# the engine of the embedded database, the Firebird messages, Qt's Portuguese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "firebird3.0-server-core, qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "firebird3.0-utils")
include(CPack)
