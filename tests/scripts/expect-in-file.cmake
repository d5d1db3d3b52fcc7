# cmake -DFILE=path -DTEXT=text -P expect-in-file.cmake: fails unless the file holds the text.
file(READ "${FILE}" content)
string(FIND "${content}" "${TEXT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${FILE} does not hold ${TEXT}")
endif()
