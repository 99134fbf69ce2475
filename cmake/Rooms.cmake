# Every folder of src/ is one static library that takes all the sources below it.

find_package(PkgConfig REQUIRED)

# tavlo_room(<target>)
function(tavlo_room target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${target} STATIC ${sources})
endfunction()

# tavlo_use(<target> <pkg-config module>...)
# Links installed libraries. Their compiler flags reach only the sources below the calling folder.
function(tavlo_use target)
  string(MAKE_C_IDENTIFIER "PC_${ARGN}" found)
  pkg_check_modules(${found} REQUIRED QUIET ${ARGN})
  target_link_libraries(${target} PRIVATE ${${found}_LINK_LIBRARIES})

  set(flags ${${found}_CFLAGS})
  list(FILTER flags EXCLUDE REGEX "^-I/usr/include(/${CMAKE_LIBRARY_ARCHITECTURE})?$")
  list(TRANSFORM flags REPLACE "^-I" "-isystem")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(sources)
    set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${flags})
  endif()
endfunction()
