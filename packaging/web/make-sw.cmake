# Writes the site's service worker, SITE/sw.js, from sw.js.in: the list of every file in the
# SITE folder (but sw.js) with the SHA-256 of each, and a version made from that list, so that
# the same files give the same worker and any changed file a new version.
#
#   cmake -DSITE=<site folder> [-DEXPECTED=<list file>] -P make-sw.cmake
#
# EXPECTED (the build passes it): the files the build makes, one path a line. A file the build
# no longer makes (left from an earlier build) is removed, so that it is neither listed nor
# deployed; a missing one is an error.
cmake_minimum_required(VERSION 3.25)
if(NOT SITE OR NOT IS_DIRECTORY "${SITE}")
  message(FATAL_ERROR "make-sw.cmake: no site folder (-DSITE=...)")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM found sw.js)
list(SORT found)

if(DEFINED EXPECTED)
  file(STRINGS "${EXPECTED}" expected)
  list(REMOVE_ITEM expected sw.js)
  list(SORT expected)
  set(extra ${found})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${found})
  if(missing)
    message(FATAL_ERROR "make-sw.cmake: ${SITE} lacks files the build makes: ${missing}")
  endif()
  foreach(file IN LISTS extra)
    message(STATUS "Removing ${file} from the site: no longer made by the build")
    file(REMOVE "${SITE}/${file}")
    list(REMOVE_ITEM found ${file})
  endforeach()
endif()

set(entries "")
set(listing "")
foreach(file IN LISTS found)
  # Paths go into the worker's code as quoted strings and into URLs as they are.
  if(NOT file MATCHES "^[A-Za-z0-9._/-]+$")
    message(FATAL_ERROR "make-sw.cmake: a site file's name needs characters this list does not take: ${file}")
  endif()
  file(SHA256 "${SITE}/${file}" sha256)
  string(APPEND entries "  ['${file}', '${sha256}'],\n")
  string(APPEND listing "${sha256}  ${file}\n")
endforeach()
string(SHA256 version "${listing}")
string(SUBSTRING "${version}" 0 16 KAZCALC_SITE_VERSION)
string(REGEX REPLACE ",\n$" "" KAZCALC_SITE_FILES "${entries}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/sw.js.in" "${SITE}/sw.js" @ONLY)
# configure_file leaves an unchanged file as it was; the build wants it newer than its inputs.
file(TOUCH "${SITE}/sw.js")
