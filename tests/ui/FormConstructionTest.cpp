#include "runtime/Exception.h"
#include "ui/Unit1.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>

// The pictures are compiled into the program; taken away, the form's first
// picture fails to be read while the form's controls are being made.
static std::string CreateFormWithoutThePictures()
{
    Q_CLEANUP_RESOURCE(Unit1);
    std::string error;
    try {
        TForm1 form;
    } catch (const Exception &e) {
        error = e.Message();
    }
    Q_INIT_RESOURCE(Unit1);
    return error;
}

namespace {

TEST(TForm1, APictureThatCannotBeReadLeavesNoControlBehind)
{
    Unit1Initialization();
    const qsizetype before = QApplication::allWidgets().size();
    const std::string error = CreateFormWithoutThePictures();
    EXPECT_NE(error.find(":/pictures/character.jpg"), std::string::npos) << error;
    EXPECT_EQ(QApplication::allWidgets().size(), before);
    Unit1Finalization();
}

} // namespace
