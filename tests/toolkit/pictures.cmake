# The pictures: the JPEG picture class, the image widget, the shipped files
# and the generator that draws them.

# What the three programs share, compiled once: the shipped pictures and
# the test's own copies as resources, and the reader of a JPEG's segments.
add_library(PictureTestFiles OBJECT JpegSegments.cpp JpegSegments.h ShippedPictures.h
                                    ${PROJECT_SOURCE_DIR}/ui/Unit1.qrc PictureTests.qrc)
set_target_properties(PictureTestFiles PROPERTIES AUTORCC ON)
target_link_libraries(PictureTestFiles PUBLIC Qt6::Core PRIVATE MorobinTestOptions)

add_test_files(LABEL toolkit
  FILES ShippedPicturesTest.cpp TImageTest.cpp TJPEGImageTest.cpp
  LIBRARIES QtTestMain PictureTestFiles JPEG::JPEG
  PRECOMPILED QtWidgetsHeaders
  DEFINITIONS MOROBIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  PROPERTIES ENVIRONMENT ${OFFSCREEN_ENVIRONMENT})

add_test(NAME GeneratedPicturesMatchTheCommittedFiles
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/compare_generated_pictures.sh
          $<TARGET_FILE:picturegen> ${PROJECT_SOURCE_DIR})
set_tests_properties(GeneratedPicturesMatchTheCommittedFiles PROPERTIES LABELS pictures)
