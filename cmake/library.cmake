# The dev preset optimises what is hot and rarely edited, and leaves the rest quick to compile.
set(STRIVIX_hot_OPTIONS $<$<CONFIG:Dev>:-O2>)
set(STRIVIX_plain_OPTIONS "")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/prelude.cpp CONTENT "")
foreach(flavour hot plain)
    add_library(prelude_${flavour} OBJECT ${CMAKE_BINARY_DIR}/prelude.cpp)
    target_compile_options(prelude_${flavour} PRIVATE ${STRIVIX_${flavour}_OPTIONS} -fPIE)
    target_precompile_headers(prelude_${flavour} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/prelude.h)
endforeach()

function(strivix_use_prelude target flavour)
    target_compile_options(${target} PRIVATE ${STRIVIX_${flavour}_OPTIONS} -fPIE)
    target_precompile_headers(${target} REUSE_FROM prelude_${flavour})
endfunction()

# Makes the interface library <name>, through which "<folder>/x.h" can be included. src/ itself is never on the
# include path, so including a folder that a library does not depend on fails to build.
function(strivix_headers name folder)
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
endfunction()

# Makes the library for a folder of src/ from all its sources: engine/core becomes engine_core.
#   USES   the libraries whose headers its own headers may include
#   WRAPS  the libraries that only its .cpp files see
# They are object libraries so that components, which register themselves, are never dropped by the linker.
function(strivix_library folder)
    cmake_parse_arguments(arg "HOT" "" "USES;WRAPS" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/prelude.cpp)
    endif()
    strivix_headers(${name}_headers ${folder})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name}
        PUBLIC ${name}_headers ${arg_USES}
        PRIVATE ${arg_WRAPS}
        INTERFACE $<TARGET_OBJECTS:${name}>)
    if(arg_HOT)
        strivix_use_prelude(${name} hot)
    else()
        strivix_use_prelude(${name} plain)
    endif()
endfunction()

# Links a program to libraries made by strivix_library. The go-between matters: CMake adds the objects of an object
# library that is linked directly, which would then be there twice.
function(strivix_link program)
    add_library(${program}_libraries INTERFACE)
    target_link_libraries(${program}_libraries INTERFACE ${ARGN})
    target_link_libraries(${program} PRIVATE ${program}_libraries)
endfunction()
