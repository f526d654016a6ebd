# configure_file(IN OUT) with the catalogue's own counts, read from the
# built vardimo-cli on an empty store, so that the texts naming them stay
# true when a category or unit is added:
#   VARDIMO_OTHER_CATEGORIES  categories besides the four a text names
#   VARDIMO_UNIT_COUNT        units of every category
# cmake -DCLI=... -DIN=... -DOUT=... [-DVAR=VALUE ...] -P fill-counts.cmake
execute_process(COMMAND ${CLI} --store ${OUT}.no-store categories
  OUTPUT_VARIABLE rows RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CLI} categories: ${failed}")
endif()
string(REGEX MATCHALL "[^\n]+" rows "${rows}")
list(LENGTH rows categories)
set(VARDIMO_UNIT_COUNT 0)
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(GET fields 1 units)
  math(EXPR VARDIMO_UNIT_COUNT "${VARDIMO_UNIT_COUNT} + ${units}")
endforeach()
math(EXPR VARDIMO_OTHER_CATEGORIES "${categories} - 4")
configure_file(${IN} ${OUT} @ONLY)
