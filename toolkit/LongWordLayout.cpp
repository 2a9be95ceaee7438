#include "toolkit/LongWordLayout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <climits>

LongWordLayout::LongWordLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document), blockCount_(document->blockCount())
{}

bool LongWordLayout::HasLongWord(const QTextBlock &block)
{
    // Only Qt's wrap at word boundaries reads on to a long word's end.
    if (block.length() <= LongestWrappedWord || block.document()->defaultTextOption().wrapMode() !=
                                                    QTextOption::WrapAtWordBoundaryOrAnywhere)
        return false;
    const QString text = block.text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype previous = 0;
    for (qsizetype next = breaks.toNextBoundary(); next != -1; next = breaks.toNextBoundary()) {
        if (next - previous > LongestWrappedWord)
            return true;
        previous = next;
    }
    return false;
}

// Qt lays a line out when it is first asked where the line stands; a line
// laid out here has its rows already, and Qt keeps them.
QRectF LongWordLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0 && HasLongWord(block))
        const_cast<LongWordLayout *>(this)->LayOutBreakingAnywhere(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

// An edit within one line has Qt lay that line out again at once; an edit
// of a line with a long word is laid out here instead, and the memo told
// what to repaint as Qt would tell it.
void LongWordLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument *text = document();
    const QTextBlock changed = text->findBlock(from);
    const bool withinOneLine =
        changed == text->findBlock(qMax(0, from + charsRemoved + charsAdded - 1)) &&
        text->blockCount() == blockCount_;
    if (withinOneLine && changed.isValid() && changed.length() > 0 && HasLongWord(changed)) {
        const qreal heightBefore = blockBoundingRect(changed).height();
        LayOutBreakingAnywhere(changed);
        if (blockBoundingRect(changed).height() == heightBefore)
            emit updateBlock(changed);
        else
            emit update(QRectF(0., -text->documentMargin(), 1000000000., 1000000000.));
        return;
    }
    blockCount_ = text->blockCount();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

// Qt's own layout of a line, but for its wrap.
void LongWordLayout::LayOutBreakingAnywhere(const QTextBlock &block)
{
    QTextDocument *text = document();
    const qreal margin = text->documentMargin();
    QTextLayout *layout = block.layout();
    QTextOption option = text->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout->setTextOption(option);
    qreal extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    // The width Qt wraps at, which it keeps to itself: the frame is as wide
    // as that, or as the widest row laid out since, which in a wrapped
    // memo is wider only where one letter is wider than a row.
    const qreal frameWidth = frameBoundingRect(nullptr).width();
    const qreal width = frameWidth > 0 ? frameWidth : qreal(INT_MAX);

    layout->beginLayout();
    qreal height = 0;
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLeadingIncluded(true);
        row.setLineWidth(width - 2 * margin - extraMargin);
        row.setPosition(QPointF(margin, height));
        height += row.height();
        if (row.leading() < 0)
            height += qCeil(row.leading());
    }
    layout->endLayout();

    const int rowsBefore = text->lineCount();
    const_cast<QTextBlock &>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (text->lineCount() != rowsBefore)
        emit documentSizeChanged(documentSize());
}
