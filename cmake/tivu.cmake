# Shared build helpers: warnings on our own code and one-line library declarations.

function(tivu_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 and 13 at -O2 and above misread libstdc++'s inlined std::string copies (a literal
  # joined to a temporary string, a literal pushed into a vector) as out-of-bounds or
  # overlapping; the false positives move with inlining, so these checks are off there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
    set(off -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
    target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:${off}>")
  endif()
endfunction()

# Collects every .cpp below the given folders (relative to the top source folder).
function(tivu_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Precompiled headers: the standard library, JSON and the engine core that nearly every file of
# ours includes; test programs add GoogleTest. Keeps the two CI builds short.
function(tivu_pch target)
  set(headers <algorithm> <functional> <map> <memory> <optional> <string> <string_view>
    <vector> <nlohmann/json.hpp>)
  if(NOT target STREQUAL "engine")
    list(APPEND headers "${PROJECT_SOURCE_DIR}/engine/core/engine.h")
  endif()
  if(ARGN)
    list(APPEND headers ${ARGN})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
