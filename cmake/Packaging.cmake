# The Debian package: every installed program under /usr/lib/pktovari28 with links in /usr/bin,
# the manuals, menu entries and man pages. `cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr writes pktovari_<version>-<revision>_<arch>.deb.

# Man pages and the package's change log are installed compressed, as Debian keeps them.
function(pktovari_install_compressed source destination)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
                     COMMAND gzip -9nc ${source} > ${compressed}
                     DEPENDS ${source} VERBATIM)
  string(MAKE_C_IDENTIFIER ${name} target)
  add_custom_target(compress_${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()

file(GLOB PKTOVARI_MAN_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/doc/man/*.1)
foreach(page ${PKTOVARI_MAN_PAGES})
  pktovari_install_compressed(${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
pktovari_install_compressed(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian
                            ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pktovari)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "pktovari maintainers <maintainers@pktovari.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese address printing for postcards and envelopes")
set(CPACK_PACKAGE_DESCRIPTION
    "pktovari lays out and prints Japanese postal addresses on postcards and
envelopes: an addressee and a sender in vertical or horizontal writing, kanji
numerals, postal-code digits in the printed boxes and a live preview.

It comes with its companions: the address book (pkadd), the postal-code search
(pkyuuno) and the stamp text tool (pkgmoji).")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name: the typefaces the layouts need, the postal-code data, Qt's
# Japanese button texts and the print system's library, loaded when a queue is first asked for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipaexfont-mincho, fonts-ipaexfont-gothic, skkdic-extra, qt6-translations-l10n, libcups2")
# The face that draws kanji beyond the code page, such as 𠮷, in the address book's import preview.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, printer-driver-cups-pdf, fonts-ipamj-mincho")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
