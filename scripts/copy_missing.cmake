# Copies the files below SOURCE to the same places below TARGET, leaving every file that exists there alone.
# Usage: cmake -DSOURCE=<folder> -DTARGET=<folder> -P copy_missing.cmake
file(GLOB_RECURSE files RELATIVE ${SOURCE} LIST_DIRECTORIES false ${SOURCE}/*)
foreach(file ${files})
  if(NOT EXISTS ${TARGET}/${file})
    get_filename_component(folder ${TARGET}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${SOURCE}/${file} ${TARGET}/${file})
  endif()
endforeach()
