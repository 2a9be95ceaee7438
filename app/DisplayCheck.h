#pragma once

struct xcb_connection_t;

// Whether the platform that Qt will choose can show a window: an X server
// that accepts us, or a Wayland compositor that listens, whichever Qt would
// try; a platform that needs no server (offscreen, say) always can. Qt
// itself aborts when it cannot, so the program asks first.
//
// The X connection that answered stays open for as long as the check lives,
// which is to be until Qt has made its own: an X server whose only client
// leaves resets itself, and a connection made during the reset, Qt's a
// moment later, waits for it or is refused.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    bool CanOpenDisplay() const { return canOpen_; }

private:
    bool XServerAccepts();

    xcb_connection_t *xConnection_ = nullptr;
    bool canOpen_ = false;
};
