# Installs the build into a fresh folder and checks that every file a user needs is in place:
# both programs, the art database beside them, the desktop entries (with the Print action),
# the file types and the icon. Run by ctest with -DBUILD=... -DPREFIX=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(f bin/tamrin bin/tamrin-cli bin/Tamrin.ART4 share/applications/tamrin.desktop
          share/applications/tamrin-art.desktop share/mime/packages/tamrin.xml
          share/icons/hicolor/scalable/apps/tamrin.svg)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/tamrin.desktop entry)
foreach(line "Actions=Print;" "[Desktop Action Print]" "/P %f" "Icon=tamrin")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
# The installed tool finds the installed art database by itself.
execute_process(COMMAND ${PREFIX}/bin/tamrin-cli art list --class 12 RESULT_VARIABLE result OUTPUT_QUIET
                ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed tamrin-cli does not find its art database: ${err}")
endif()
