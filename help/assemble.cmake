# Writes one help page: the page's body placed into the shared frame with the navigation between
# pages. The command-line page also receives the command line's own --help texts, so its option
# reference is always the one of the program it ships with.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DPAGE=name -DPAGES="name|title,..." -DVERSION=...
#         [-DZELGALLERY=path] -P assemble.cmake

function(escape_html text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "zelgallery --help" lists the commands, one per line after "commands:", two spaces in.
function(command_help zelgallery out)
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
  execute_process(COMMAND ${zelgallery} --help OUTPUT_VARIABLE overview RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${zelgallery} --help failed")
  endif()
  string(REGEX MATCHALL "\n  [a-z]+ " commands "${overview}")
  escape_html("${overview}" text)
  set(html "<h3><code>zelgallery --help</code></h3>\n<pre lang=\"en\" tabindex=\"0\"><code>${text}</code></pre>\n")
  foreach(line IN LISTS commands)
    string(STRIP "${line}" command)
    execute_process(COMMAND ${zelgallery} ${command} --help OUTPUT_VARIABLE usage RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${zelgallery} ${command} --help failed")
    endif()
    # The usage line names the program as it was started; the page names it as users type it.
    string(REGEX REPLACE "Usage: [^ \n]*zelgallery" "Usage: zelgallery ${command}" usage "${usage}")
    escape_html("${usage}" text)
    string(APPEND html "<h3><code>zelgallery ${command} --help</code></h3>\n<pre lang=\"en\" tabindex=\"0\"><code>${text}</code></pre>\n")
  endforeach()
  set(${out} "${html}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" PAGES "${PAGES}")
set(NAV "")
foreach(entry IN LISTS PAGES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 caption)
  if(name STREQUAL PAGE)
    set(TITLE "${caption}")
    string(APPEND NAV "<li><a href=\"${name}.html\" aria-current=\"page\">${caption}</a></li>\n")
  else()
    string(APPEND NAV "<li><a href=\"${name}.html\">${caption}</a></li>\n")
  endif()
endforeach()
string(STRIP "${NAV}" NAV)

file(READ "${SOURCE_DIR}/pages/${PAGE}.html" CONTENT)
if(CONTENT MATCHES "@COMMAND_HELP@")
  command_help("${ZELGALLERY}" reference)
  string(REPLACE "@COMMAND_HELP@" "${reference}" CONTENT "${CONTENT}")
endif()
string(STRIP "${CONTENT}" CONTENT)
configure_file("${SOURCE_DIR}/frame.html.in" "${OUTPUT}" @ONLY)
