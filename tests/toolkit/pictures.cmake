# The pictures: the JPEG picture class, the image widget, the shipped files
# and the generator that draws them.

add_executable(picture_tests
  JpegSegments.cpp JpegSegments.h
  ShippedPictures.h
  ShippedPicturesTest.cpp
  TImageTest.cpp
  TJPEGImageTest.cpp
  ${PROJECT_SOURCE_DIR}/ui/Unit1.qrc
  PictureTests.qrc)
set_target_properties(picture_tests PROPERTIES AUTOMOC ON AUTORCC ON)
target_compile_definitions(picture_tests PRIVATE
  MOROBIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(picture_tests PRIVATE QtTestMain JPEG::JPEG MorobinWarnings)
gtest_discover_tests(picture_tests NO_PRETTY_VALUES PROPERTIES ENVIRONMENT ${OFFSCREEN_ENVIRONMENT})

add_test(NAME GeneratedPicturesMatchTheCommittedFiles
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/compare_generated_pictures.sh
          $<TARGET_FILE:picturegen> ${PROJECT_SOURCE_DIR})
