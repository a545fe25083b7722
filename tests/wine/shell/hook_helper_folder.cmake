# Lays out the program folder of the hook helper tests: the installed
# program, the x86_64 stand-ins for the 32-bit helper and library, and, in
# place of the main program's own hook library, one that sets no hook, so
# that every report and region comes through the helper's hook.
#   cmake -DBUILD=<build dir> -DOUT=<folder> -DMAIN_LIBRARY=<dll> -P hook_helper_folder.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT} OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot install the program into ${OUT}")
endif()
file(COPY ${BUILD}/hook-helper-standin/clvxhook32.exe ${BUILD}/hook-helper-standin/ClarivexWM32.dll DESTINATION ${OUT})
file(COPY_FILE ${MAIN_LIBRARY} ${OUT}/ClarivexWM.dll)
