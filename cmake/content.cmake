# Lays out <build>/share, where the programs look for content:
#   share/content     the content/ folder itself, so that editing a scene needs no build
#   share/generated   models, sounds and pictures written by tools/generate_*.py, and the system's fonts
set(STRIVIX_SHARE ${CMAKE_BINARY_DIR}/share)
set(STRIVIX_GENERATED ${STRIVIX_SHARE}/generated)
file(MAKE_DIRECTORY ${STRIVIX_GENERATED}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${STRIVIX_SHARE}/content SYMBOLIC)

function(strivix_font key file)
    find_file(STRIVIX_FONT_${key} ${file} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/league-spartan truetype/quicksand OTF TTF)
    file(CREATE_LINK ${STRIVIX_FONT_${key}} ${STRIVIX_GENERATED}/fonts/${key} SYMBOLIC)
endfunction()
strivix_font(heading LeagueSpartan-ExtraBold.otf)
strivix_font(body Quicksand-Bold.ttf)

# The system's own Python is the one that sees the system's numpy.
find_program(STRIVIX_PYTHON python3 HINTS /usr/bin REQUIRED)

# A generator runs again when it changes, or tools/*.json, or a package of tools/ that it imports.
file(GLOB generators CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/generate_*.py)
file(GLOB tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.json)
set(stamps)
foreach(generator ${generators})
    cmake_path(GET generator STEM name)
    file(STRINGS ${generator} packages REGEX "^(from|import) ")
    list(TRANSFORM packages REPLACE "^(from|import) ([a-z_]+).*" "\\2")
    if(NOT name MATCHES "sounds")
        list(APPEND packages modelkit)
    endif()
    list(TRANSFORM packages REPLACE "^.+$" "${CMAKE_SOURCE_DIR}/tools/\\0/*.py;${CMAKE_SOURCE_DIR}/tools/\\0/*.json")
    set(modules)
    if(packages)
        file(GLOB_RECURSE modules CONFIGURE_DEPENDS ${packages})
    endif()
    set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E env OPENBLAS_NUM_THREADS=1 ${STRIVIX_PYTHON} -B ${generator} ${STRIVIX_GENERATED}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${generator} ${modules} ${tables}
        COMMENT "Running tools/${name}.py")
    list(APPEND stamps ${stamp})
endforeach()
add_custom_target(content ALL DEPENDS ${stamps})
