# The programs find their resources in ../share/ravomusic, in the build tree as when installed.

set(RAVO_SHARE_DIR ${CMAKE_BINARY_DIR}/share/ravomusic)

ravo_glob_folder(shared ${PROJECT_SOURCE_DIR}/resources/share)
file(GLOB_RECURSE resources RELATIVE ${PROJECT_SOURCE_DIR}/resources/share CONFIGURE_DEPENDS "${shared}/*")
foreach(resource IN LISTS resources)
    configure_file(resources/share/${resource} ${RAVO_SHARE_DIR}/${resource} COPYONLY)
endforeach()
configure_file(packaging/Info.json.in ${RAVO_SHARE_DIR}/Info.json @ONLY)

install(DIRECTORY ${RAVO_SHARE_DIR} DESTINATION share)
