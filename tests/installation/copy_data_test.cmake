cmake_minimum_required(VERSION 3.25)
# The copy of the installation data into the program folder: a file the user's programs rewrote
# (a place file) survives a newer shipped copy; an ordinary data file that is older than the
# shipped one is brought up to date; a missing file of either kind is copied.
# Run as: cmake -DSCRIPT=<CopyData.cmake> -DWORK=<scratch folder> -P copy_data_test.cmake
set(src ${WORK}/data)
set(dst ${WORK}/suite)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${src}/sysTEV64 ${dst}/sysTEV64)

file(WRITE ${dst}/NatPTemp.tmp "user transit place")
file(WRITE ${dst}/sysTEV64/vmver.txt "old version")
# The installed copies are older than the shipped ones, as after an update of the sources.
execute_process(COMMAND touch -d "2001-01-01 00:00:00" ${dst}/NatPTemp.tmp ${dst}/sysTEV64/vmver.txt
                RESULT_VARIABLE touched)
if(NOT touched EQUAL 0)
  message(FATAL_ERROR "could not age the installed files")
endif()
file(WRITE ${src}/NatPTemp.tmp "home place")
file(WRITE ${src}/NatHTemp.tmp "home place")
file(WRITE ${src}/sysTEV64/vmver.txt "new version")

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DDST=${dst} -P ${SCRIPT} RESULT_VARIABLE copied)
if(NOT copied EQUAL 0)
  message(FATAL_ERROR "the copy failed")
endif()

function(expect path want)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} is missing")
  endif()
  file(READ ${path} got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${path}: got '${got}', want '${want}'")
  endif()
endfunction()

expect(${dst}/NatPTemp.tmp "user transit place")
expect(${dst}/NatHTemp.tmp "home place")
expect(${dst}/sysTEV64/vmver.txt "new version")
file(REMOVE_RECURSE ${WORK})
