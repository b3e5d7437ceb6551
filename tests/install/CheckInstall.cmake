# Installs the build into PREFIX (emptied first) and checks the installed layout: both programs
# with their links, the resource folder (with the column pages written at build time), every help
# page the program opens with F1 and every picture the help pages show, the menu entry and its icon,
# the project file type with its icon, and (where update-mime-database is installed) the type known
# to the prefix's MIME database by its *.zel name, so that no sniffing of the content names .zel files
# for another type.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
  ${APPDIR}/zelHTML5Gallery ${APPDIR}/zelgallery ${BINDIR}/zelHTML5Gallery ${BINDIR}/zelgallery
  ${APPDIR}/rsc/stdSetting.zel
  ${APPDIR}/rsc/index-1columns.html ${APPDIR}/rsc/index-2columns.html ${APPDIR}/rsc/index-3columns.html
  ${APPDIR}/help/tutorial01.html ${APPDIR}/help/tutorial02.html ${APPDIR}/help/tutorial03.html
  ${APPDIR}/help/setting.html ${APPDIR}/help/style.css
  ${DATADIR}/applications/zelHTML5Gallery.desktop ${DATADIR}/icons/hicolor/256x256/apps/zelHTML5Gallery.png
  ${DATADIR}/mime/packages/zelHTML5Gallery.xml ${DATADIR}/icons/hicolor/256x256/mimetypes/application-x-zel-project.png)
file(GLOB pages "${PREFIX}/${APPDIR}/help/*.html")
foreach(page IN LISTS pages)
  file(STRINGS "${page}" pictures REGEX "<img src=\"")
  foreach(line IN LISTS pictures)
    string(REGEX REPLACE ".*<img src=\"([^\"]+)\".*" "\\1" picture "${line}")
    list(APPEND expected ${APPDIR}/help/${picture})
  endforeach()
endforeach()
set(missing "")
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "missing from the installation:\n  ${text}")
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  file(STRINGS "${PREFIX}/${DATADIR}/mime/globs2" globs REGEX "application/x-zel-project:\\*\\.zel$")
  if(NOT globs)
    message(FATAL_ERROR "the installed MIME database does not name *.zel files application/x-zel-project")
  endif()
endif()
