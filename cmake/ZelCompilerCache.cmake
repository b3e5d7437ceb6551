# ccache, when installed, in front of the compilers. Its cache lives in the user's cache folder, outside
# the build and the clone, so a new clone in the same folder finds nearly every object there. Paths
# below the project root are hashed relative to it, but the precompiled headers record absolute
# paths, so a clone in another folder finds few. The precompiled headers need ccache's "sloppiness"
# for them and, with clang, headers without a time stamp.
option(ZEL_CCACHE "Use ccache when it is installed" ON)
find_program(ZEL_CCACHE_PROGRAM ccache)
if(ZEL_CCACHE AND ZEL_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ZEL_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Xclang -fno-pch-timestamp)
  endif()
endif()
