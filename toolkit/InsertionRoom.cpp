#include "toolkit/InsertionRoom.h"

#include "toolkit/EventBoundary.h"
#include "toolkit/TApplication.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <exception>
#include <new>

namespace {

// An editor holds about 60 bytes for each character of its text: the text,
// an undo record for each character typed or pasted, and the glyphs,
// advances and script items of the layout that paints it (a paste of a
// million characters into a field adds 50 to 75 MB to the game's resident
// memory). Room for a little more is asked for each character of the whole
// edited text, on top of what the editor holds already: that covers what
// the edit adds and what it holds for a moment beside, and errs on the side
// of refusing.
constexpr std::size_t BytesPerCharacter = 64;

// What a paste that was not done says to the player.
constexpr const char *PasteWork = "붙여넣기를";

template <typename Read>
std::optional<QString> CheckedPaste(Read read, qsizetype keptLength) noexcept
{
    std::exception_ptr refusal;
    try {
        QString text = read();
        if (HasRoomForText(keptLength + text.size()))
            return text;
        refusal = std::make_exception_ptr(std::bad_alloc());
    } catch (...) {
        // The text did not fit in memory itself.
        refusal = std::current_exception();
    }
    ReportUndoneEvent(std::move(refusal), PasteWork);
    return std::nullopt;
}

} // namespace

std::optional<QClipboard::Mode> PastedClipboard(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto &key = static_cast<const QKeyEvent &>(event);
        if (!key.matches(QKeySequence::Paste))
            return std::nullopt;
        // Qt's X11 keys paste the primary selection with Ctrl+Shift+Insert.
        if (key.key() == Qt::Key_Insert &&
            key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
            return QClipboard::Selection;
        return QClipboard::Clipboard;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent &>(event).button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection())
            return QClipboard::Selection;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<QString> PastedText(QClipboard::Mode mode, qsizetype keptLength) noexcept
{
    return CheckedPaste([mode] { return QGuiApplication::clipboard()->text(mode); }, keptLength);
}

std::optional<QString> PastedText(const QMimeData &source, qsizetype keptLength) noexcept
{
    return CheckedPaste([&source] { return source.text(); }, keptLength);
}

qsizetype InsertedLength(const QEvent &event)
{
    switch (event.type()) {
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

bool RefusedForWantOfRoom(QEvent &event, qsizetype keptLength) noexcept
{
    std::exception_ptr refusal;
    try {
        const qsizetype inserted = InsertedLength(event);
        if (inserted == 0 || HasRoomForText(keptLength + inserted))
            return false;
        refusal = std::make_exception_ptr(std::bad_alloc());
    } catch (...) {
        // The clipboard's text did not fit in memory itself.
        refusal = std::current_exception();
    }
    // A drop that is refused leaves its source as it was, a move's too.
    event.setAccepted(event.type() != QEvent::Drop);
    ReportUndoneEvent(std::move(refusal), UndoneBy(event));
    return true;
}
