# Compile tests: each case of WrongPayload.cpp is compiled on its own; case 0 must build and the
# others must fail, so that a wrong event payload is caught by the compiler.
set(KELVARO_COMPILE_CASES 0 1 2 3 4 5 6)
foreach(case ${KELVARO_COMPILE_CASES})
  set(name Events.PayloadTypeIsChecked.Case${case})
  add_test(NAME ${name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -DCASE=${case}
            -I${CMAKE_SOURCE_DIR}/src -I${KELVARO_ENGINE_INCLUDE}
            ${CMAKE_SOURCE_DIR}/tests/compile/WrongPayload.cpp)
  if(NOT case EQUAL 0)
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endforeach()
