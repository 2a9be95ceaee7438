#include "toolkit/InsertionRoom.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <new>

namespace {

// What an editor holds for each character of its text, and what it needs
// beside for a moment during an edit: the text twice while one copy takes
// the edit (4 bytes), the undo record of each character typed or pasted
// (20, and as much again while the record list grows), and the glyphs,
// advances, offsets and script items that lay it out for painting (about
// 60). A round figure above their sum leaves room for the rest.
constexpr std::size_t BytesPerCharacter = 128;

qsizetype ClipboardLength(QClipboard::Mode mode)
{
    return QGuiApplication::clipboard()->text(mode).size();
}

} // namespace

qsizetype InsertedLength(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent &>(event).matches(QKeySequence::Paste))
            return ClipboardLength(QClipboard::Clipboard);
        return 0;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent &>(event).button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection())
            return ClipboardLength(QClipboard::Selection);
        return 0;
    case QEvent::Drop: {
        const QMimeData *data = static_cast<const QDropEvent &>(event).mimeData();
        return data != nullptr && data->hasText() ? data->text().size() : 0;
    }
    case QEvent::InputMethod: {
        const auto &input = static_cast<const QInputMethodEvent &>(event);
        return input.commitString().size() + input.preeditString().size();
    }
    default:
        return 0;
    }
}

bool HasRoomForText(qsizetype length) noexcept
{
    try {
        // Held in a volatile, the block is allocated in earnest rather than
        // optimised away with its release.
        void *volatile block = ::operator new(static_cast<std::size_t>(length) * BytesPerCharacter);
        ::operator delete(block);
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}
