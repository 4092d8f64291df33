if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Strivix needs clang 19 or later: g++ 12 destroys lambdas inside co_await twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_DEV "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined")

add_compile_options(
    -pthread
    -ffp-contract=off # Prices and thresholds depend on plain 32-bit floats.
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-missing-designated-field-initializers -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-deprecated-declarations # libstdc++ 12 trips it inside std::stable_sort.
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions($<$<NOT:$<CONFIG:Release>>:_GLIBCXX_ASSERTIONS>)
add_link_options(-pthread -fuse-ld=mold -rdynamic) # Exported names let a fault say where it happened.

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
