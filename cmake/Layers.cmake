# add_layer(NAME [ON LAYER...] FOLDERS FOLDER... [LIBRARIES LIBRARY...])
#
# Makes the object library layer_NAME of all sources in the folders, and the interface library uses_NAME with the
# include paths and libraries that it and the layers below it need.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;FOLDERS;LIBRARIES")

    add_library(uses_${name} INTERFACE)
    target_link_libraries(uses_${name} INTERFACE ${arg_LIBRARIES})
    target_include_directories(uses_${name} INTERFACE
        ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes ${PROJECT_BINARY_DIR}/generated)

    set(stack)
    foreach(lower IN LISTS arg_ON)
        target_link_libraries(uses_${name} INTERFACE uses_${lower})
        get_target_property(lowerStack uses_${lower} LAYER_STACK)
        list(APPEND stack ${lowerStack})
    endforeach()

    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    if(sources)
        add_library(layer_${name} OBJECT ${sources})
        target_link_libraries(layer_${name} PRIVATE uses_${name})
        list(APPEND stack layer_${name})
    endif()
    list(REMOVE_DUPLICATES stack)
    set_target_properties(uses_${name} PROPERTIES LAYER_STACK "${stack}")
endfunction()

# Links a layer, and all layers below it, into a target.
function(link_layer target name)
    get_target_property(stack uses_${name} LAYER_STACK)
    target_link_libraries(${target} PUBLIC uses_${name} PRIVATE ${stack})
endfunction()
