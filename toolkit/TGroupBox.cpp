/*
 * Draws the frame as one sunken shaded rectangle in palette colours, bypassing the style.
 */
#include "toolkit/TGroupBox.h"

#include <QPainter>
#include <qdrawutil.h>

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent) {}

void TGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), true);
}
