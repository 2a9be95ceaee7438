#pragma once

#include "shop/CaptionText.h"
#include "shop/StatusCaptions.h"

#include <QObject>

#include <array>

class TLabel;

// The five status captions as they were last written, kept by the form
// beside the price texts, so that a refresh tells an unchanged caption
// without reaching into a label: a hundred times a second the labels'
// memory would be cold each time. A label found painting a text other than
// the caption kept here (QLabel's own setters pass this block by) has its
// caption forgotten, and the next refresh writes it again.
class ShownCaptions : public QObject {
public:
    // The labels of the income, then of the units sold in item order.
    explicit ShownCaptions(const std::array<TLabel *, 1 + ItemCount> &labels);

    // Writes each caption whose label does not already show it.
    void Show(const StatusCaptions &captions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<TLabel *, 1 + ItemCount> labels_;
    std::array<CaptionText, 1 + ItemCount> shown_;
};
