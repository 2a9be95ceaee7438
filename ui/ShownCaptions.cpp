/*
 * Writes only the captions that differ from the kept copies, and watches the labels' paint events
 * to notice when a copy no longer matches its label.
 */
#include "ui/ShownCaptions.h"

#include "toolkit/TLabel.h"

#include <QAnyStringView>
#include <QEvent>
#include <QUtf8StringView>

#include <string_view>

ShownCaptions::ShownCaptions(const std::array<TLabel *, 1 + ItemCount> &labels) : labels_(labels)
{
    // As an event filter, this object sees a label's events before the label does.
    for (TLabel *label : labels_)
        label->installEventFilter(this);
}

void ShownCaptions::Show(const StatusCaptions &captions)
{
    // This order must match that of the labels, since one index serves both.
    const std::array<const CaptionText *, 1 + ItemCount> texts = {
        &captions.IncomeText, &captions.SoldText[0], &captions.SoldText[1], &captions.SoldText[2],
        &captions.SoldText[3]};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (std::string_view(*texts[i]) == std::string_view(shown_[i]))
            continue;
        labels_[i]->SetCaptionUtf8(*texts[i]);
        shown_[i] = *texts[i];
    }
}

// A text set through QLabel is seen at the latest when it is painted, and
// paints are rare beside refreshes.
bool ShownCaptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i] != watched)
            continue;
        const std::string_view caption(shown_[i]);
        const QUtf8StringView kept(caption.data(), static_cast<qsizetype>(caption.size()));
        // The comparison works across UTF-16 and UTF-8 without building a converted string.
        if (!QAnyStringView::equal(labels_[i]->text(), kept))
            shown_[i] = {};
    }
    // Passing the event on lets the label paint as usual.
    return QObject::eventFilter(watched, event);
}
