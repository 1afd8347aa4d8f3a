# The Windows packages of the installed tree: a portable .zip and a per-user installer (NSIS),
# both numbered with the version block's version and written to packages/.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Passungen)
set(CPACK_PACKAGE_VENDOR "${PASSUNGEN_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION ${PASSUNGEN_VERSION_TEXT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ISO-Passungen nach DIN ISO 286-2 nachschlagen")
set(CPACK_PACKAGE_FILE_NAME Passungen-${PASSUNGEN_VERSION_TEXT}-win64)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
# cpack names the installer as one (WindowsPackageNames.cmake).
set(CPACK_PASSUNGEN_INSTALLER_NAME Passungen-${PASSUNGEN_VERSION_TEXT}-setup)
set(PASSUNGEN_INSTALLER_FILE ${CPACK_PASSUNGEN_INSTALLER_NAME}.exe)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/WindowsPackageNames.cmake)
# Where the package checks (tests/win32/packages/) find them.
set(PASSUNGEN_ZIP_FILE ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip PARENT_SCOPE)
set(PASSUNGEN_INSTALLER_PATH ${CPACK_PACKAGE_DIRECTORY}/${PASSUNGEN_INSTALLER_FILE} PARENT_SCOPE)

# The read-me of both packages, in German, for Notepad: UTF-8 with its byte order mark, CR LF.
set(readme ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt)
configure_file(${PROJECT_SOURCE_DIR}/resources/LIESMICH.txt.in ${readme} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${readme} DESTINATION .)

# The notices of what the programs link statically (MinGW-w64's runtime and winpthreads, GCC's
# libgcc and libstdc++), for Notepad as the read-me: each library's authors and licences as the
# Debian package of the cross compiler gives them.
set(PASSUNGEN_THIRD_PARTY_NOTICES "")
foreach(package mingw-w64-x86-64-dev gcc-mingw-w64-base)
  find_file(notice_${package} copyright PATHS /usr/share/doc/${package} NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(READ ${notice_${package}} notice)
  string(APPEND PASSUNGEN_THIRD_PARTY_NOTICES
         "\n\n==== Debian-Paket ${package} ====\n\n${notice}")
endforeach()
set(notices ${CMAKE_CURRENT_BINARY_DIR}/LIZENZEN.txt)
configure_file(${PROJECT_SOURCE_DIR}/resources/LIZENZEN.txt.in ${notices} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${notices} DESTINATION .)

# The installer: our own script (nsis/NSIS.template.in) in place of CPack's, which installs for
# all users with administrator rights. The program, its Start menu entry and its uninstaller
# name come from here.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/nsis)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Passungen)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Passungen)
set(CPACK_NSIS_PACKAGE_NAME Passungen)
set(CPACK_NSIS_DISPLAY_NAME Passungen)
set(CPACK_PASSUNGEN_START_PROGRAM Passungen.exe)
set(CPACK_PASSUNGEN_RECHNER_SHORTCUT Passungsrechner)
set(CPACK_PASSUNGEN_RECHNER_PROGRAM Passungsrechner.exe)
# Every shipped program is closed before the installer or the uninstaller changes its folder.
set(CPACK_PASSUNGEN_FOR_EACH_PROGRAM "")
foreach(program IN LISTS PASSUNGEN_SHIPPED_PROGRAMS)
  string(APPEND CPACK_PASSUNGEN_FOR_EACH_PROGRAM "  !insertmacro ProgramStep ${program}.exe\n")
endforeach()
# The data file of each window program (PROGRAM.csv): one that the user edited stays, and the
# shipped one then goes beside it as PROGRAM-mitgeliefert.csv. The installer copies the rest of
# the tree without them (unquoted: the names have no blanks).
set(CPACK_PASSUNGEN_FOR_EACH_DATA_FILE "")
set(CPACK_PASSUNGEN_DATA_FILE_EXCLUSIONS "")
foreach(program IN LISTS PASSUNGEN_WINDOW_PROGRAMS)
  string(APPEND CPACK_PASSUNGEN_FOR_EACH_DATA_FILE "  !insertmacro DataFileStep ${program}\n")
  string(APPEND CPACK_PASSUNGEN_DATA_FILE_EXCLUSIONS "/x ${program}.csv ")
endforeach()
# The Start menu's console in the program folder, with the console program's help on top.
set(CPACK_PASSUNGEN_CONSOLE_SHORTCUT "Passungen-Tabelle (Eingabeaufforderung)")
set(CPACK_PASSUNGEN_CONSOLE_PROGRAM passungen-tabelle.exe)
set(CPACK_PASSUNGEN_CONSOLE_COMMAND "passungen-tabelle --help")
set(CPACK_NSIS_UNINSTALL_NAME Deinstallieren)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/passungen.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/passungen.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_URL_INFO_ABOUT "${PASSUNGEN_MAKER_WEB}")
set(CPACK_NSIS_CONTACT "${PASSUNGEN_MAKER_EMAIL}")
include(CPack)
