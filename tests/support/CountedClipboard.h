#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// A text on the clipboard that counts how often it is read, as an owner of
// the clipboard on another program would be asked for it. The clipboard
// owns it once offered.
class CountedText : public QMimeData {
public:
    // Offers the text on the clipboard, or on the primary selection, and
    // returns it, to count its reads. A pointer, not a reference: GCC 14
    // takes a reference bound to what a call given a temporary returns for
    // one that may dangle.
    static const CountedText *Offer(const QString &text, QClipboard::Mode mode)
    {
        auto *offered = new CountedText(text);
        QGuiApplication::clipboard()->setMimeData(offered, mode);
        return offered;
    }

    int Reads() const { return reads_; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        ++reads_;
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    explicit CountedText(const QString &text) { setText(text); }

    mutable int reads_ = 0;
};
