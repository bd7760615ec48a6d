# Writes a text file into a C++ source as a raw string literal, so the program carries its level
# files and never reads them at run time.
#   cmake -DINPUT=levels.txt -DOUTPUT=levels.cpp -DSYMBOL=block1_199_levels -P embed_text.cmake
file(READ "${INPUT}" text)
set(delimiter "toffelix_levels")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string end marker )${delimiter}\"")
endif()
set(source "// Generated from ${INPUT} by embed_text.cmake; edit the text file, not this one.
#include \"levels/embedded_text.h\"

namespace levels::embedded {

const std::string_view ${SYMBOL} = R\"${delimiter}(${text})${delimiter}\";

}  // namespace levels::embedded
")
# Rewrite only on a change, so an unchanged level file does not rebuild the library.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL source)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${source}")
