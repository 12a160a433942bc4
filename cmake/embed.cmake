# Embeds files into the game as byte arrays, looked up by their path below
# the given root (see core/embedded.h). Works the same for both compilers.
function(av_embed_files out root)
  set(files ${ARGN})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DROOT=${root} "-DFILES=${files}"
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_script.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/embed_script.cmake
    COMMENT "Embedding data files"
    VERBATIM)
endfunction()
