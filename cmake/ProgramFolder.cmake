# Every program of the package stands in the program folder, in the build tree as after
# installation, with a link in bin; its manual pages stand beside it, where it opens them.
include(GNUInstallDirs)
set(PKTOVARI_RUNTIME_DIR ${CMAKE_BINARY_DIR}/lib/${PKTOVARI_FOLDER_NAME})
# Programs of one package that are started by path, not linked against, go under lib/.
set(PKTOVARI_INSTALL_DIR lib/${PKTOVARI_FOLDER_NAME})

function(pktovari_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PKTOVARI_RUNTIME_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${PKTOVARI_INSTALL_DIR})
  install(CODE "file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
  file(CREATE_LINK ../${PKTOVARI_INSTALL_DIR}/${target}
       \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target} SYMBOLIC)")
endfunction()

function(pktovari_manual)
  foreach(page ${ARGN})
    configure_file(${PROJECT_SOURCE_DIR}/doc/${page} ${PKTOVARI_RUNTIME_DIR}/${page} COPYONLY)
    install(FILES ${PROJECT_SOURCE_DIR}/doc/${page} DESTINATION ${PKTOVARI_INSTALL_DIR})
  endforeach()
endfunction()
