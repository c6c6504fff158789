# Proves that the compiler keeps includes pointing down: each case compiles a source with a module's include roots,
# once as it stands and once with FORBIDDEN defined, which adds an include that the module may not see: one from a
# layer above it, or a wire class that only the layers below it read.
# cmake -DCOMPILER=c++ -DSOURCE_DIR=... -DCASES=name... -D<name>_INCLUDES=dir... -P IncludesStayDown.cmake
cmake_minimum_required(VERSION 3.25)

set(faults)
foreach(case IN LISTS CASES)
    list(TRANSFORM ${case}_INCLUDES PREPEND -I OUTPUT_VARIABLE flags)
    set(source ${SOURCE_DIR}/${case}.cpp)
    foreach(define IN ITEMS ALLOWED FORBIDDEN)
        execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -D${define} ${flags} ${source}
                        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(define STREQUAL "ALLOWED" AND failed)
            list(APPEND faults "${case} does not compile with what it may include:\n${output}")
        elseif(define STREQUAL "FORBIDDEN" AND NOT failed)
            list(APPEND faults "${case} compiles with an include that its module may not see")
        elseif(define STREQUAL "FORBIDDEN" AND NOT output MATCHES "No such file|file not found")
            list(APPEND faults "${case} fails for another reason than the forbidden include:\n${output}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" lines)
    message(FATAL_ERROR "${lines}")
endif()
