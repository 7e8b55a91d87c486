# The tutorial for the browser, built with emcmake. The caption table and the
# data files come from a native build (RHETORIC_NATIVE_BUILD), whose tools run
# on this machine; the page (web/) fetches the data files at start.
set(RHETORIC_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH "A native build with generated/ and data/")
if(NOT EXISTS ${RHETORIC_NATIVE_BUILD}/generated/text/gb2312_table.h)
  message(FATAL_ERROR "build the native programs first (make): no ${RHETORIC_NATIVE_BUILD}/generated")
endif()
include_directories(${RHETORIC_NATIVE_BUILD}/generated)

add_compile_options(-O2)
add_library(pc STATIC ${PC_SOURCES})
add_library(tutorial_core STATIC ${TUTORIAL_SOURCES})

set(WEB_LINK_OPTIONS
  -O2 -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
  -sMODULARIZE=1 -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
  "-sEXPORTED_FUNCTIONS=['_main','_web_key_press','_web_key_name','_web_key_named']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','HEAPU8']")

foreach(profile mono color)
  add_executable(rhetoric_${profile} shell/main.cpp hosts/web_host.cpp ${HOST_SHARED_SOURCES} display/${profile}_profile.cpp)
  target_link_libraries(rhetoric_${profile} PRIVATE tutorial_core pc)
  target_link_options(rhetoric_${profile} PRIVATE ${WEB_LINK_OPTIONS} -sEXPORT_NAME=create_rhetoric_${profile})
endforeach()

# The course studio's compiler and page drawing (tools/studio_module.cpp), one module per profile.
add_library(course_source STATIC tools/course_source.cpp tools/course_checks.cpp tools/course_layout.cpp
  tools/fault_text.cpp tools/gb_convert.cpp tools/gb2312_table.cpp)
foreach(profile mono color)
  add_executable(studio_${profile} tools/studio_module.cpp tools/course_render.cpp hosts/quiet_host.cpp
    display/${profile}_profile.cpp)
  target_link_libraries(studio_${profile} PRIVATE course_source tutorial_core pc)
  target_link_options(studio_${profile} PRIVATE -O2 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sMODULARIZE=1
    -sEXPORT_NAME=create_studio_${profile} "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','HEAPU8','UTF8ToString']"
    "-sEXPORTED_FUNCTIONS=['_malloc','_free']")
endforeach()
