# Writes the page templates of the one-, two- and three-column site designs, DEST/index-<N>columns.html,
# from the page they share, SOURCE/index-columns.html.in: @COLUMNS@ becomes N; the line @NAV@
# becomes the navigation column of index-columns-nav.html.in on a three-column page and the line
# @ASIDE@ the side column of index-columns-aside.html.in from two columns on; pages without that
# column lose the line.
file(READ ${SOURCE}/index-columns.html.in page)
file(READ ${SOURCE}/index-columns-nav.html.in nav)
file(READ ${SOURCE}/index-columns-aside.html.in aside)
foreach(columns 1 2 3)
  set(navLines "")
  set(asideLines "")
  if(columns GREATER_EQUAL 3)
    set(navLines "${nav}")
  endif()
  if(columns GREATER_EQUAL 2)
    set(asideLines "${aside}")
  endif()
  string(REPLACE "@COLUMNS@" "${columns}" text "${page}")
  string(REPLACE "@NAV@\n" "${navLines}" text "${text}")
  string(REPLACE "@ASIDE@\n" "${asideLines}" text "${text}")
  file(WRITE ${DEST}/index-${columns}columns.html "${text}")
endforeach()
