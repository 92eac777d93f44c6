# Fails on an include that goes up or sideways in floors.txt. Run as: cmake -P cmake/check_floors.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/floors.cmake)
cmake_path(SET src NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)

foreach(floor IN LISTS FLOORS)
  string(JOIN "|" allowed ${floor} ${BELOW_${floor}})
  file(GLOB_RECURSE files RELATIVE ${src} ${src}/${floor}/*.h ${src}/${floor}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${src}/${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${allowed})/[a-z0-9_/]+\\.h\"")
    foreach(line IN LISTS includes)
      message(SEND_ERROR "src/${file}: error: ${floor} may not have ${line}")
    endforeach()
  endforeach()
endforeach()
