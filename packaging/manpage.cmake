# Writes the manual page torvataxes(1) from the program's own --help, so that
# the two never disagree; the sections that --help does not hold come from
# manpage-sections.roff. Run with -DPROGRAM= -DSECTIONS= -DVERSION= -DOUTPUT=.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} --help --lang en
                OUTPUT_VARIABLE usage RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT usage MATCHES "^usage: torvataxes")
  message(FATAL_ERROR "${PROGRAM} --help did not give its usage: ${result}")
endif()
string(REGEX REPLACE "^usage: " "" usage "${usage}")
# Every command on a line of its own, its words as roff reads them.
string(REGEX REPLACE "\n +" "\n" usage "${usage}")
string(REPLACE "\\" "\\e" usage "${usage}")
string(REPLACE "-" "\\-" usage "${usage}")
string(REGEX REPLACE "\n$" "" usage "${usage}")
string(REPLACE "\n" "\n.br\n" usage "${usage}")
string(TIMESTAMP date "%Y-%m-%d" UTC)
file(READ ${SECTIONS} sections)
file(WRITE ${OUTPUT}
     ".TH TORVATAXES 1 \"${date}\" \"torvataxes ${VERSION}\" \"User Commands\"\n"
     ".SH NAME\n"
     "torvataxes \\- trip sheets and IFTA fuel-tax returns of a trucking carrier\n"
     ".SH SYNOPSIS\n"
     ".ad l\n"
     ".nh\n"
     "${usage}\n"
     ".ad\n"
     ".hy\n"
     "${sections}")
