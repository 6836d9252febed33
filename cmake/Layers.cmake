# mca_add_layer(<name> SOURCES <file>... [USES <target>...])
#
# Declares the static library mca_<name>. A layer sees Qt's headers only if it uses a Qt target, which is what
# keeps Qt out of the lower layers.
function(mca_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
    add_library(mca_${name} STATIC ${layer_SOURCES})
    target_include_directories(mca_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(mca_${name} PUBLIC ${layer_USES})
endfunction()
