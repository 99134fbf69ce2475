# Compiler, linker and sanitizer settings shared by every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 frees a temporary inside co_await twice. Use clang: cmake --preset default")
endif()

set(TAVLO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# The two that are off would flag designated initialisers and loops that copy a vector of three floats.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct -gline-tables-only)
add_compile_options(-Wno-deprecated-declarations)  # libstdc++ 12 trips it inside std::stable_sort
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(TAVLO_SANITIZE)
  add_compile_options(-O1 -fsanitize=${TAVLO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TAVLO_SANITIZE})
else()
  add_compile_options(-O2)
endif()

# Programs find the host's own assets at ../share, seen from their folder.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/share SYMBOLIC)
