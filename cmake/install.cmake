# `cmake --install` gives another application what it needs to load the module: see docs/embedding.md.

# The adapters and the script player as one library, for a host that has none of its own.
add_library(plov_adapters SHARED)
foreach(folder icu sqlite postgres qt workbook mail player)
    target_sources(plov_adapters PRIVATE $<TARGET_OBJECTS:${folder}>)
    target_link_libraries(plov_adapters PRIVATE ${folder})
endforeach()

set_target_properties(program plov_adapters PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS program RUNTIME DESTINATION bin)
install(TARGETS plov plov_adapters Carnt LIBRARY DESTINATION lib)
install(DIRECTORY platform/runtime platform/dictionary platform/siblings platform/adapters/ src/common host/player
        DESTINATION include/plov FILES_MATCHING PATTERN *.h PATTERN *.def PATTERN *.inc)
