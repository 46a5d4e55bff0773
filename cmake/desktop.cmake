# What makes the program something to install: the install rules, the
# Debian package, and the fuzz build.
option(ZONARO_FUZZ "Build the libFuzzer targets (clang only; see make fuzz)" OFF)

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)
if(ZONARO_FUZZ)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/fuzz ${CMAKE_BINARY_DIR}/tests/fuzz)
endif()
