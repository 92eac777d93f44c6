# Reads floors.txt into FLOORS and, for each floor, BELOW_<floor>: every floor that it may include.

set(FLOORS_FILE ${CMAKE_CURRENT_LIST_DIR}/floors.txt)
file(STRINGS ${FLOORS_FILE} rows REGEX "^[a-z/]+:")
foreach(row IN LISTS rows)
  string(REGEX MATCHALL "[a-z/]+" direct "${row}")
  list(POP_FRONT direct floor)
  list(APPEND FLOORS ${floor})
  set(BELOW_${floor} ${direct})
  foreach(lower IN LISTS direct)
    list(APPEND BELOW_${floor} ${BELOW_${lower}})
  endforeach()
  list(REMOVE_DUPLICATES BELOW_${floor})
endforeach()
