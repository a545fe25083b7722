# Builds a delay-loading import library for one system DLL from MinGW's
# ordinary import library: a program linked with it loads the DLL on its
# first call instead of at start. Run as a script:
#   cmake -DNM=... -DDLLTOOL=... -DIMPORT_LIB=... -DDLL=user32 -DOUT=... -P delay_import.cmake
execute_process(COMMAND ${NM} -g --defined-only ${IMPORT_LIB}
  OUTPUT_VARIABLE symbols ERROR_QUIET RESULT_VARIABLE nm_status)
if(NOT nm_status EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols of ${IMPORT_LIB}")
endif()
# Every function of the DLL appears in its import library as __imp_<name>.
string(REGEX MATCHALL "__imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
list(TRANSFORM imports REPLACE "^__imp_" "")
list(REMOVE_DUPLICATES imports)
list(SORT imports)
list(JOIN imports "\n" exports)
get_filename_component(out_dir ${OUT} DIRECTORY)
set(def ${out_dir}/${DLL}.def)
file(WRITE ${def} "LIBRARY ${DLL}.dll\nEXPORTS\n${exports}\n")
execute_process(COMMAND ${DLLTOOL} --input-def ${def} --output-delaylib ${OUT} --dllname ${DLL}.dll
  RESULT_VARIABLE dlltool_status)
if(NOT dlltool_status EQUAL 0)
  message(FATAL_ERROR "dlltool could not build ${OUT}")
endif()
