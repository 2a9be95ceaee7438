#include "toolkit/ReadableText.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// sRGB's channel, linearised.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

void ChooseTextColour(QWidget &widget)
{
    const QPalette scheme = QApplication::palette(&widget);
    QPalette palette = widget.palette();
    bool changed = false;
    // A disabled control's text is greyed on purpose.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor schemeText = scheme.color(group, QPalette::WindowText);
        const QColor ground = palette.color(group, QPalette::Window);
        const QColor wanted = ground == scheme.color(group, QPalette::Window)
                                  ? schemeText
                                  : ReadableTextColour(schemeText, ground);
        if (palette.color(group, QPalette::WindowText) != wanted) {
            palette.setColor(group, QPalette::WindowText, wanted);
            changed = true;
        }
    }
    if (changed)
        widget.setPalette(palette);
}

// Chooses again at each change that can bring another scheme or ground: of
// the widget's palette or style, and of the application's palette. Qt tells
// windows alone of the last, and a child only once its own palette changes
// by it, which a scheme that changes nothing but its text colour leaves as
// it was in a widget drawn in black: the widget's window is watched too.
class TextColourChooser : public QObject {
public:
    explicit TextColourChooser(QWidget &widget) : QObject(&widget), widget_(widget)
    {
        widget.installEventFilter(this);
        WatchWindow();
        ChooseTextColour(widget);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            if (watched == &widget_)
                ChooseTextColour(widget_);
            break;
        case QEvent::ApplicationPaletteChange:
            if (watched == window_)
                ChooseTextColour(widget_);
            break;
        case QEvent::ParentChange:
            if (watched == &widget_)
                WatchWindow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void WatchWindow()
    {
        if (window_ != nullptr && window_ != &widget_)
            window_->removeEventFilter(this);
        window_ = widget_.window();
        if (window_ != &widget_)
            window_->installEventFilter(this);
    }

    QWidget &widget_;
    QPointer<QWidget> window_;
};

} // namespace

double ContrastRatio(const QColor &first, const QColor &second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColour(const QColor &text, const QColor &ground)
{
    return ContrastRatio(text, ground) >= ReadableContrast ? text : QColor(Qt::black);
}

void KeepTextReadable(QWidget &widget)
{
    new TextColourChooser(widget);
}
