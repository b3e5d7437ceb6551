# Copies the resource folder SOURCE to DEST (skipping build files: CMakeLists.txt and the *.in
# sources the build generates files from) and adds jQuery as js/jquery.min.js.
file(COPY ${SOURCE}/ DESTINATION ${DEST} PATTERN CMakeLists.txt EXCLUDE PATTERN *.in EXCLUDE)
file(MAKE_DIRECTORY ${DEST}/js)
file(COPY_FILE ${JQUERY} ${DEST}/js/jquery.min.js ONLY_IF_DIFFERENT)
