#pragma once

#include "ReportRecorder.h"

#include "shop/ShopState.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh main window over a fresh shop, shown and active, with its reports
// recorded. Customers come only when a test sends them, so the log holds
// exactly what the test did.
class FormFixture : public testing::Test {
protected:
    FormFixture();
    ~FormFixture() override;

    // The log's lines; a final line break ends the last line, it does not
    // start an empty one.
    QStringList LogLines() const;

    // A customer who asks for the item and buys or refuses, as the next tick
    // of the customer timer would bring in some second, and the refresh
    // after the visit.
    void SendCustomer(int item, bool buys);

public:
    // Types at the field's caret, or over its whole text.
    static void Type(QWidget *field, const QString &text);
    static void TypeOver(QWidget *field, const QString &text);

protected:
    ReportRecorder &reports;
    std::unique_ptr<TForm1> form;
};
