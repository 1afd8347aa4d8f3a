# Passungen.exe: the Win32 backend with the program's resources, beside Passungen.csv.

# The version block's four numbers: the project's version (major.minor.patch), and 0 as the
# fourth unless it names one.
set(tweak "${PROJECT_VERSION_TWEAK}")
if(tweak STREQUAL "")
  set(tweak 0)
endif()
set(PASSUNGEN_VERSION_TEXT
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${tweak})
string(REPLACE "." ", " PASSUNGEN_VERSION_NUMBERS ${PASSUNGEN_VERSION_TEXT})

# Each program's manifest, written from the one template with the version above and the
# program's name and description: common controls 6, DPI awareness (which a console program's
# window, drawn by the console, does not use), no elevation, long paths.
set(resources ${PROJECT_SOURCE_DIR}/resources)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/resources)
function(passungen_manifest name description)
  set(PASSUNGEN_MANIFEST_NAME ${name})
  set(PASSUNGEN_MANIFEST_DESCRIPTION ${description})
  configure_file(${resources}/passungen.manifest ${generated}/${name}.manifest @ONLY)
endfunction()
passungen_manifest(Passungen "Passungen nach DIN ISO 286-2")
passungen_manifest(passungen-tabelle "Passungstabellen nach DIN ISO 286-2 in der Eingabeaufforderung")
passungen_manifest(Passungsrechner "Passungsrechner: jede Bohrung mit jeder Welle nach DIN ISO 286-2")
set(PASSUNGEN_MANIFEST_FILE ${generated}/Passungen.manifest)
set(PASSUNGEN_TABELLE_MANIFEST_FILE ${generated}/passungen-tabelle.manifest)
set(PASSUNGSRECHNER_MANIFEST_FILE ${generated}/Passungsrechner.manifest)
configure_file(${resources}/passungen-version.h.in ${generated}/passungen-version.h @ONLY)

# A program's resources (icon, version block, manifest, and the window program's About
# picture) from resources/NAME.rc.
function(passungen_program_resources library rc manifest)
  add_library(${library} OBJECT ${resources}/${rc})
  target_include_directories(${library} PRIVATE ${generated})
  set_property(SOURCE ${resources}/${rc} APPEND PROPERTY OBJECT_DEPENDS
    ${resources}/passungen.ico
    ${resources}/about.bmp
    ${manifest}
    ${generated}/passungen-version.h
  )
endfunction()
# The Win32 tests link Passungen's too, so that they see the same controls.
passungen_program_resources(passungen_resources passungen.rc ${PASSUNGEN_MANIFEST_FILE})
passungen_program_resources(passungen_tabelle_resources passungen-tabelle.rc
                            ${PASSUNGEN_TABELLE_MANIFEST_FILE})
target_link_libraries(passungen-tabelle PRIVATE passungen_tabelle_resources)
passungen_program_resources(passungsrechner_resources passungsrechner.rc
                            ${PASSUNGSRECHNER_MANIFEST_FILE})

add_executable(Passungen WIN32 ${PROJECT_SOURCE_DIR}/main.cpp)
target_link_libraries(Passungen PRIVATE passungen_ui passungen_win32 passungen_resources
                                        passungen_identity)
set_target_properties(Passungen PROPERTIES OUTPUT_NAME Passungen)

# Passungsrechner.exe beside its own data file, Passungsrechner.csv (the window programs' rule),
# with a version block and manifest that name it, not Passungen.
add_executable(Passungsrechner WIN32 ${PROJECT_SOURCE_DIR}/passungsrechner.cpp)
target_link_libraries(Passungsrechner PRIVATE passungen_rechner_ui passungen_win32
                                              passungsrechner_resources passungen_identity)
# The data rule writes Passungsrechner.csv beside Passungen.csv.
add_dependencies(Passungsrechner passungen_data)

# The programs that ship (targets defined by now): each is built into the program folder beside
# the data file, apart from the tests, stripped, and installed into the packages' top folder.
set(PASSUNGEN_SHIPPED_PROGRAMS Passungen passungen-tabelle Passungsrechner)
foreach(program IN LISTS PASSUNGEN_SHIPPED_PROGRAMS)
  set_target_properties(${program} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PASSUNGEN_BUILD_PROGRAM_DIR})
  target_link_options(${program} PRIVATE -s)
  add_dependencies(${program} passungen_data)
  install(TARGETS ${program} RUNTIME DESTINATION .)
endforeach()
# Each window program reads the data file beside it under its own name (Passungsrechner.exe
# reads Passungsrechner.csv): the data file once for each.
set(PASSUNGEN_WINDOW_PROGRAMS Passungen Passungsrechner)
foreach(program IN LISTS PASSUNGEN_WINDOW_PROGRAMS)
  install(FILES ${PASSUNGEN_DATA_FILE} DESTINATION . RENAME ${program}.csv)
endforeach()
