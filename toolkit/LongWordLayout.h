#pragma once

#include <QPlainTextDocumentLayout>

class QTextBlock;

// The layout of a plain-text memo's lines, which wraps them at word
// boundaries, as Qt's does, and a word longer than the line anywhere, in
// time that grows with the line's length.
//
// Qt's word wrap looks, for each row it lays out, for the next place to
// break from the row's start on; when a word is longer than the row, it
// reads on to the word's end before it breaks the word anywhere, so that a
// word of a million digits costs about as many reads for each of its rows:
// a minute and more. A line whose longest word has more than
// LongestWrappedWord characters is laid out here instead, broken anywhere
// from the start, where each row reads only what it holds. Every other line
// is Qt's own layout, pixel for pixel.
class LongWordLayout : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    // Far longer than any word a row can hold, so that a word of that length
    // is broken anywhere by Qt's wrap as well; far shorter than the length
    // at which Qt's reading on costs a moment (about 10 ms at 10,000).
    static constexpr qsizetype LongestWrappedWord = 1'000;

    explicit LongWordLayout(QTextDocument *document);

    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Whether the line has a word (a stretch with no place to break) longer
    // than LongestWrappedWord.
    static bool HasLongWord(const QTextBlock &block);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void LayOutBreakingAnywhere(const QTextBlock &block);

    int blockCount_ = 0;
};
