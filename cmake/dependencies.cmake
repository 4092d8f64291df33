# Every library comes from the system (see scripts/packages.txt) and is known to the build as lib::<name>.
find_package(PkgConfig REQUIRED)

function(strivix_find name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    # A library's own feature macros (SDL2_mixer passes on _XOPEN_SOURCE) would clash with the precompiled prelude.
    list(FILTER ${name}_CFLAGS_OTHER EXCLUDE REGEX "^-D_[A-Z]+_SOURCE")
    set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS ${${name}_CFLAGS_OTHER})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

strivix_find(benchmark benchmark)
strivix_find(bullet bullet)
strivix_find(curl libcurl)
strivix_find(enet libenet)
strivix_find(fmt fmt)
strivix_find(gles glesv2)
strivix_find(liblo liblo)
strivix_find(pcre libpcre2-8)
strivix_find(sdl sdl2)
strivix_find(sdl_image SDL2_image)
strivix_find(sdl_mixer SDL2_mixer)
strivix_find(sodium libsodium)
strivix_find(sqlite sqlite3)
strivix_find(text freetype2 harfbuzz)
strivix_find(tls libssl libcrypto)
strivix_find(tinygltf tinygltf)

# Debian ships Recast and Detour without a package description.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(lib::recast INTERFACE IMPORTED)
target_include_directories(lib::recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(lib::recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

# Headers only, in the default include path.
find_package(Boost 1.74 REQUIRED)
add_library(lib::beast INTERFACE IMPORTED)
target_link_libraries(lib::beast INTERFACE Boost::headers lib::tls)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
