# Each source folder is a target, and its headers are included as "<folder>/<file>.h". A folder's headers are on the
# include path of the targets that name it under USES and of no other, so a wrong dependency does not compile.

function(plov_folder_target folder type uses)
    cmake_path(GET folder FILENAME name)
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)
    list(TRANSFORM uses APPEND _headers)
    add_library(${name}_headers INTERFACE)
    target_include_directories(${name}_headers INTERFACE ${includes})
    target_link_libraries(${name}_headers INTERFACE ${uses})

    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} ${type} ${sources})
    target_link_libraries(${name} PUBLIC ${name}_headers)
endfunction()

# A folder of the shared library: plov_library_folder(<folder> [USES <folder>...])
function(plov_library_folder folder)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    plov_folder_target(${CMAKE_CURRENT_SOURCE_DIR}/${folder} OBJECT "${ARG_USES}")
    cmake_path(GET folder FILENAME name)
    target_sources(plov PRIVATE $<TARGET_OBJECTS:${name}>)
endfunction()

# The current folder, as part of the host program: plov_host_folder([USES <folder>...] [LINKS <library>...])
function(plov_host_folder)
    cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
    plov_folder_target(${CMAKE_CURRENT_SOURCE_DIR} STATIC "${ARG_USES}")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    target_link_libraries(${name} PUBLIC plov PRIVATE ${ARG_LINKS})
endfunction()
