# What `cmake --install` puts where, and the Debian package made from it (`cpack -G DEB`).
# Included last by the root CMakeLists, so every program's target is known: a program whose
# target does not exist (not written yet, or GLORA_GUI off) is left out with its desktop entry,
# icons, help pages and manual page. Programs need no install rules of their own.
include(GNUInstallDirs)

set(GLORA_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/glyphoramont)
set(GLORA_DESKTOP_SOURCE ${PROJECT_SOURCE_DIR}/desktop)
set(GLORA_GUI_PROGRAMS pixwright glyphtrawl tierpack reelpack)

set(GLORA_INSTALLED_PROGRAMS)
foreach(program ${GLORA_GUI_PROGRAMS} glora)
    if(TARGET ${program})
        list(APPEND GLORA_INSTALLED_PROGRAMS ${program})
    endif()
endforeach()

# Manual pages go in compressed, as Debian wants them; -n keeps the name and time out of the
# archive, so the same page always gives the same bytes.
find_program(GLORA_GZIP gzip REQUIRED)
set(GLORA_MAN_PAGES)

foreach(program ${GLORA_INSTALLED_PROGRAMS})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${GLORA_DESKTOP_SOURCE}/man/${program}.1 ${page}
        COMMAND ${GLORA_GZIP} -9nf ${page}
        DEPENDS ${GLORA_DESKTOP_SOURCE}/man/${program}.1
        COMMENT "Compressing the manual page of ${program}" VERBATIM)
    list(APPEND GLORA_MAN_PAGES ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    if(program IN_LIST GLORA_GUI_PROGRAMS)
        install(FILES ${GLORA_DESKTOP_SOURCE}/applications/${program}.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        foreach(size 16 32 48 256)
            install(FILES ${GLORA_DESKTOP_SOURCE}/icons/hicolor/${size}x${size}/apps/${program}.png
                    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
        endforeach()
        foreach(language english russian)
            install(FILES ${PROJECT_SOURCE_DIR}/help/${language}/${program}.html
                    DESTINATION ${GLORA_DATA_DESTINATION}/help/${language})
        endforeach()
    endif()
endforeach()
add_custom_target(glora_man_pages ALL DEPENDS ${GLORA_MAN_PAGES})

# The file manager's thumbnails of icons, cursors and programs come from glora thumbnail; the
# MIME package names the Windows libraries the shared database leaves unnamed.
if(TARGET glora)
    install(FILES ${GLORA_DESKTOP_SOURCE}/thumbnailers/glyphoramont.thumbnailer
            DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
    install(FILES ${GLORA_DESKTOP_SOURCE}/mime/glyphoramont.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
endif()
# The software centre's entry for the suite, with the release's version.
set(GLORA_METAINFO ${PROJECT_BINARY_DIR}/metainfo/org.example.glyphoramont.metainfo.xml)
configure_file(${GLORA_DESKTOP_SOURCE}/metainfo/org.example.glyphoramont.metainfo.xml.in
               ${GLORA_METAINFO} @ONLY)
install(FILES ${GLORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Shared by every program: the language files (glora's messages too), the help's index, style
# and pictures, and the package's copyright and change log.
list(TRANSFORM GLORA_LANGUAGE_NAMES PREPEND ${PROJECT_SOURCE_DIR}/language/
     OUTPUT_VARIABLE glora_language_files)
install(FILES ${glora_language_files} DESTINATION ${GLORA_DATA_DESTINATION}/language)
foreach(file ${GLORA_HELP_FILES})
    get_filename_component(folder ${file} DIRECTORY)
    get_filename_component(name ${file} NAME_WE)
    # A program's own page goes in with the program (above).
    if(folder MATCHES "^(english|russian)$" AND name IN_LIST GLORA_GUI_PROGRAMS)
        continue()
    endif()
    install(FILES ${PROJECT_SOURCE_DIR}/help/${file}
            DESTINATION ${GLORA_DATA_DESTINATION}/help/${folder})
endforeach()
install(FILES ${GLORA_HELP_ICONS} DESTINATION ${GLORA_DATA_DESTINATION}/help/images)

set(GLORA_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/glyphoramont)
configure_file(${GLORA_DESKTOP_SOURCE}/debian/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog
               @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
    COMMAND ${GLORA_GZIP} -9nkf ${PROJECT_BINARY_DIR}/doc/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog VERBATIM)
add_custom_target(glora_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)
install(FILES ${GLORA_DESKTOP_SOURCE}/debian/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${GLORA_DOC_DESTINATION})

# Installs into a temporary folder and checks the tree: desktop entries, icons, manual pages,
# and that each installed program answers --version with its language file and help page found
# in the installed data folder. Needs desktop-file-utils and man-db (skipped without them).
if(GLORA_TESTS)
    add_test(NAME install_check
             COMMAND bash ${GLORA_DESKTOP_SOURCE}/check_install.sh ${PROJECT_BINARY_DIR}
                     ${GLORA_INSTALLED_PROGRAMS})
    set_tests_properties(install_check PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()

# The Debian package: the same install under /usr, programs stripped, dependencies worked out
# from the built programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphoramont)
set(CPACK_PACKAGE_VENDOR "The Glyphoramont developers")
set(CPACK_PACKAGE_CONTACT "Glyphoramont developers <glyphoramont@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make, collect and package Windows icons and cursors")
set(CPACK_PACKAGE_DESCRIPTION
    "Glyphoramont is a suite of desktop programs for Windows icons and cursors:\n\
pixwright, an icon editor for 16, 32 and 48 pixel icons at 2, 16, 256\n\
colours or true colour; glyphtrawl, which finds and extracts the icons held\n\
in files and folders; tierpack, which builds multi-image .ico files;\n\
reelpack, which builds animated .ani cursors; and glora, a command-line\n\
tool on the same code.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The help, web and mail links go through the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
