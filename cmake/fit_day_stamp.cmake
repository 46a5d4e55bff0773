# cmake -DSTAMP=FILE -P fit_day_stamp.cmake: FILE holds today's UTC date and
# is rewritten only when the date has changed, so that what depends on it is
# remade on the first build of each day.
string(TIMESTAMP today "%Y-%m-%d" UTC)
set(old "")
if(EXISTS "${STAMP}")
  file(READ "${STAMP}" old)
endif()
if(NOT old STREQUAL "${today}\n")
  file(WRITE "${STAMP}" "${today}\n")
endif()
