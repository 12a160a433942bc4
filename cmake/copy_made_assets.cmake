# Brings the page's folder up to date with the made sounds, music and
# pictures: copies only files whose bytes changed (so the host, which embeds
# the page's folder, is rebuilt only for a real change) and removes the files
# an earlier copy brought that are no longer made. MANIFEST lists the copied
# files, relative to both folders. Run by the page build as
#   cmake -DFROM=made -DTO=dist -DMANIFEST=list -P copy_made_assets.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE made RELATIVE ${FROM} ${FROM}/*)
list(SORT made)
foreach(rel IN LISTS made)
  get_filename_component(dir ${TO}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${FROM}/${rel} ${TO}/${rel} ONLY_IF_DIFFERENT)
endforeach()
if(EXISTS ${MANIFEST})
  file(STRINGS ${MANIFEST} before)
  foreach(rel IN LISTS before)
    if(NOT rel IN_LIST made)
      file(REMOVE ${TO}/${rel})
    endif()
  endforeach()
endif()
list(JOIN made "\n" text)
file(WRITE ${MANIFEST} "${text}\n")
