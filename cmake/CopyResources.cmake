# Copies the resource folder SOURCE to DEST (skipping build files) and adds jQuery as js/jquery.min.js.
file(COPY ${SOURCE}/ DESTINATION ${DEST} PATTERN CMakeLists.txt EXCLUDE)
file(MAKE_DIRECTORY ${DEST}/js)
file(COPY_FILE ${JQUERY} ${DEST}/js/jquery.min.js ONLY_IF_DIFFERENT)
