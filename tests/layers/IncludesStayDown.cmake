# Proves that the compiler keeps includes pointing down: each case compiles a source with a module's include roots,
# once as it stands and once with UPWARD defined, which adds an include from a layer above the module.
# cmake -DCOMPILER=c++ -DSOURCE_DIR=... -DCASES=name... -D<name>_INCLUDES=dir... -P IncludesStayDown.cmake
cmake_minimum_required(VERSION 3.25)

set(faults)
foreach(case IN LISTS CASES)
    list(TRANSFORM ${case}_INCLUDES PREPEND -I OUTPUT_VARIABLE flags)
    set(source ${SOURCE_DIR}/${case}.cpp)
    foreach(define IN ITEMS DOWNWARD UPWARD)
        execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -D${define} ${flags} ${source}
                        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(define STREQUAL "DOWNWARD" AND failed)
            list(APPEND faults "${case} does not compile with what it may include:\n${output}")
        elseif(define STREQUAL "UPWARD" AND NOT failed)
            list(APPEND faults "${case} compiles with an include from a layer above it")
        elseif(define STREQUAL "UPWARD" AND NOT output MATCHES "No such file|file not found")
            list(APPEND faults "${case} fails for another reason than the upward include:\n${output}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" lines)
    message(FATAL_ERROR "${lines}")
endif()
