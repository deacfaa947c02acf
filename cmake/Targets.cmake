# How a folder becomes a target. A folder's sources are all those beneath it, less subfolders that are targets
# themselves. Libraries named after USES are visible to the target's users; those after HIDES are not.

include(GNUInstallDirs)

# ravo_glob_folder(<variable> <folder>): the folder as the start of a pattern of file(GLOB) that holds for it alone.
# CMake reads a pattern relative to the current folder as the whole path, so a [, * or ? in the name of a folder
# above the clone would make it find nothing, or the files of a folder beside it.
function(ravo_glob_folder variable folder)
    string(REGEX REPLACE "([][*?])" "[\\1]" literal "${folder}")
    set(${variable} "${literal}" PARENT_SCOPE)
endfunction()

# Adds every subfolder that holds a CMakeLists.txt, looking through those that do not.
function(ravo_add_subdirectories)
    ravo_glob_folder(here ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS "${here}/*/CMakeLists.txt")
    list(REMOVE_ITEM lists CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    foreach(folder IN LISTS lists)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(ravo_folder_sources result)
    ravo_glob_folder(here ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${here}/*.cpp" "${here}/*.h")
    file(GLOB_RECURSE nested "${here}/*/CMakeLists.txt")
    list(REMOVE_ITEM nested ${CMAKE_CURRENT_LIST_FILE})
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        foreach(source IN LISTS sources)
            cmake_path(IS_PREFIX folder ${source} isNested)
            if(isNested)
                list(REMOVE_ITEM sources ${source})
            endif()
        endforeach()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(ravo_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "USES;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC Qt6::Core fmt::fmt ${ARG_USES})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional> <ranges> <span>
        <stop_token> <variant> <vector> <fmt/format.h> <QHash> <QObject> <QSet> <QStringList> ${ARG_HEADERS})
endfunction()

ravo_precompiled_header(CoreHeaders)
ravo_precompiled_header(WidgetHeaders USES Qt6::Widgets
    HEADERS <QApplication> <QLayout> <QMouseEvent> <QPainter> <QPainterPath> <QPointer> <QWidget>)

# ravo_library(<name> [WIDGETS] [MOC] USES <libraries> HIDES <libraries>)
# WIDGETS lets the sources see Qt Widgets; MOC is for folders that declare a Q_OBJECT. A main.cpp is left to
# ravo_program, so that tests can link the rest.
function(ravo_library name)
    cmake_parse_arguments(ARG "WIDGETS;MOC" "" "USES;HIDES" ${ARGN})
    ravo_folder_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core fmt::fmt ${ARG_USES} PRIVATE ${ARG_HIDES})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC} OPTIMIZE_DEPENDENCIES ON)
    # Otherwise moc overlooks a file that is added to a folder which has been built before.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    if(ARG_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM WidgetHeaders)
    else()
        target_precompile_headers(${name} REUSE_FROM CoreHeaders)
    endif()
endfunction()

# ravo_program(<name> <libraries>): the folder's main.cpp as an installed program.
function(ravo_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    install(TARGETS ${name})
endfunction()
