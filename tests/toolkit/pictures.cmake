# The pictures: the JPEG picture class, the image widget, the shipped files
# and the generator that draws them.

add_test_files(LABEL toolkit
  FILES ShippedPicturesTest.cpp TImageTest.cpp TJPEGImageTest.cpp
  SOURCES JpegSegments.cpp JpegSegments.h ShippedPictures.h ${PROJECT_SOURCE_DIR}/ui/Unit1.qrc
          PictureTests.qrc
  LIBRARIES QtTestMain JPEG::JPEG
  PRECOMPILED QtWidgetsHeaders
  DEFINITIONS MOROBIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  PROPERTIES ENVIRONMENT ${OFFSCREEN_ENVIRONMENT})
foreach(program ShippedPicturesTest TImageTest TJPEGImageTest)
  set_target_properties(${program} PROPERTIES AUTOMOC ON AUTORCC ON)
endforeach()

add_test(NAME GeneratedPicturesMatchTheCommittedFiles
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/compare_generated_pictures.sh
          $<TARGET_FILE:picturegen> ${PROJECT_SOURCE_DIR})
set_tests_properties(GeneratedPicturesMatchTheCommittedFiles PROPERTIES LABELS pictures)
