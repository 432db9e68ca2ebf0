cmake_minimum_required(VERSION 3.25)
# Copies every file under SRC into DST, keeping the tree, when the copy is missing or older.
# The place files are the user's as soon as they exist: the programs rewrite them with the place
# the user chose, and the installation ships them only so that a first start stands at the home
# place. They are copied when missing and never replaced, however old the copy.
set(user_files NatHTemp.tmp NatPTemp.tmp)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f IN_LIST user_files AND EXISTS ${DST}/${f})
    continue()
  endif()
  if(NOT EXISTS ${DST}/${f} OR ${SRC}/${f} IS_NEWER_THAN ${DST}/${f})
    get_filename_component(dir ${DST}/${f} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SRC}/${f} ${DST}/${f})
  endif()
endforeach()
