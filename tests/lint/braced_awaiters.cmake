# g++ 12 destroys an aggregate awaiter twice when it is awaited as a braced
# temporary (co_await Awaiter{...}); one that holds a shared_ptr then frees
# memory still in use. Awaiters are awaited by name or made by a function.
file(GLOB_RECURSE sources ${ROOT}/front/*.h ${ROOT}/front/*.cpp ${ROOT}/host/*.h ${ROOT}/host/*.cpp)
set(found "")
foreach(f IN LISTS sources)
  file(STRINGS ${f} lines REGEX "co_await[ \t]+[A-Za-z_:]+(<[^;]*>)?[ \t]*\\{")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH rel ${ROOT} ${f})
    string(STRIP "${line}" line)
    string(APPEND found "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "awaiters awaited as braced temporaries:\n${found}")
endif()
