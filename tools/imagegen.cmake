# imagegen draws the program's pictures into resources/ (see tools/gen-images.sh).
# It is built with everything else so that it keeps compiling; its output is
# committed, so building the program never runs it.
add_executable(imagegen
    ${CMAKE_CURRENT_LIST_DIR}/imagegen/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/imagegen/pictureTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/imagegen/pictureTable.h
    ${CMAKE_CURRENT_LIST_DIR}/imagegen/painters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/imagegen/painters.h
    ${CMAKE_CURRENT_LIST_DIR}/imagegen/icoWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/imagegen/icoWriter.h)
target_link_libraries(imagegen PRIVATE Qt5::Gui)
target_include_directories(imagegen PRIVATE ${CMAKE_BINARY_DIR}/include/tools)
