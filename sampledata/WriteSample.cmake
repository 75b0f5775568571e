# The build's step that lays out the application folder: the generator writes a whole new
# sample into a folder of its own, which then takes the place of the old one, all but what the
# user may have changed. A Vesk.drc or vesk.ini that is not what this step last wrote (a note
# saved, a setting changed, the ini mended, a log still beside the book) stays where it is, and
# the new one goes beside it. One line says which.
#
#   cmake -DGENERATOR=<vesk-sample> -DAPP=<application folder> -DSTAGE=<work folder>
#         [-DARGS=<generator arguments, ;-separated>] -P WriteSample.cmake
cmake_minimum_required(VERSION 3.20)

foreach(var GENERATOR APP STAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WriteSample.cmake needs -D${var}=...")
  endif()
endforeach()

set(new "${STAGE}/new")
file(REMOVE_RECURSE "${new}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${GENERATOR}" ${ARGS} "${new}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the sample generator failed (${failed})")
endif()
file(MAKE_DIRECTORY "${APP}")

# The picture database and the disc are the build's alone.
file(REMOVE_RECURSE "${APP}/disc")
file(RENAME "${new}/disc" "${APP}/disc")
file(RENAME "${new}/ZUr.bj" "${APP}/ZUr.bj")

# The checksum by which a file is known. In a book, the header fields that merely opening it
# changes (the change counter, the program's token, the version stamp) do not count: a book the
# program only opened is still the sample it was.
function(checksum file out)
  if(NOT file MATCHES "\\.drc$")
    file(SHA256 "${file}" sum)
    set(${out} "${sum}" PARENT_SCOPE)
    return()
  endif()
  file(READ "${file}" hex HEX)
  # Two hex digits a byte: bytes 24-27, 60-63 and 92-95.
  foreach(field 48 120 184)
    string(SUBSTRING "${hex}" 0 ${field} before)
    math(EXPR after "${field} + 8")
    string(SUBSTRING "${hex}" ${after} -1 rest)
    set(hex "${before}00000000${rest}")
  endforeach()
  string(SHA256 sum "${hex}")
  set(${out} "${sum}" PARENT_SCOPE)
endfunction()

# name: the file in the application folder; beside: where a new one goes when the user's stays.
function(place name beside)
  set(user "${APP}/${name}")
  set(written "${STAGE}/${name}.written") # the checksums of every copy this step wrote
  set(known "")
  if(EXISTS "${written}")
    file(STRINGS "${written}" known)
  endif()
  checksum("${new}/${name}" fresh)
  set(unchanged TRUE)
  if(EXISTS "${user}")
    checksum("${user}" have)
    # The same bytes as the new sample are no change of the user's either.
    if(NOT have IN_LIST known AND NOT have STREQUAL fresh)
      set(unchanged FALSE)
    endif()
  endif()
  # A log beside the book holds changes of its own: the program runs or was stopped. (A
  # reader leaves an empty one.)
  if(EXISTS "${user}-wal")
    file(SIZE "${user}-wal" logged)
    if(logged GREATER 0)
      set(unchanged FALSE)
    endif()
  endif()
  if(unchanged)
    file(RENAME "${new}/${name}" "${user}")
    message("${name}: the new sample is ${user}")
  else()
    file(RENAME "${new}/${name}" "${APP}/${beside}")
    message("${name}: yours is kept at ${user}; the new sample is ${APP}/${beside} (README: Taking the new sample book)")
  endif()
  list(APPEND known "${fresh}")
  list(REMOVE_DUPLICATES known)
  list(JOIN known "\n" lines)
  file(WRITE "${written}" "${lines}\n")
endfunction()

place(Vesk.drc Vesk.nova-ukazka.drc)
place(vesk.ini vesk.nova-ukazka.ini)
file(REMOVE_RECURSE "${new}")
