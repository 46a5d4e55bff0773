# cmake -DSTAMP=FILE -P fit_stamp.cmake: FILE names what a fit of the place
# list depends on beyond the list and the tool: today's UTC date, and the
# time-zone database that zonaro-dat reads in this build's environment
# ($TZDIR, else /usr/share/zoneinfo), by its folder and its contents. It is
# rewritten only when one of them has changed, so that what depends on it is
# remade on the first build of each day, after a tzdata upgrade, and when a
# build is run with another TZDIR.
cmake_policy(VERSION 3.25)
string(TIMESTAMP today "%Y-%m-%d" UTC)
set(database "$ENV{TZDIR}")
if(database STREQUAL "")
  set(database /usr/share/zoneinfo)
endif()
get_filename_component(database "${database}" ABSOLUTE)
# Every file's name and modification time: a tzdata upgrade rewrites them,
# and so does zic for a zone it compiles (about 0.1 s for Debian's 1,800).
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${database}" "${database}/*")
list(SORT files)
set(listing "")
foreach(name IN LISTS files)
  file(TIMESTAMP "${database}/${name}" modified "%s" UTC)
  string(APPEND listing "${name} ${modified}\n")
endforeach()
string(MD5 contents "${listing}")
set(stamp "${today}\n${database}\n${contents}\n")
set(old "")
if(EXISTS "${STAMP}")
  file(READ "${STAMP}" old)
endif()
if(NOT old STREQUAL stamp)
  file(WRITE "${STAMP}" "${stamp}")
endif()
