#pragma once

class QWidget;
class QColor;

// The design gives fonts by the height of their characters in pixels (at 96
// pixels per inch, which is what a logical pixel is) and colours as fills of
// a control's background; these apply them to any widget.
void SetFontHeight(QWidget &widget, int pixels);
void SetBackgroundColor(QWidget &widget, const QColor &color);

// A widget class with the setters by which a form's design gives a control
// its font height and colour.
template <typename Widget> class WithDesignProperties : public Widget {
public:
    using Widget::Widget;

    void setFontHeight(int pixels) { SetFontHeight(*this, pixels); }
    void setColor(const QColor &color) { SetBackgroundColor(*this, color); }
};
