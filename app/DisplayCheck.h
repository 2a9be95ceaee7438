#pragma once

struct xcb_connection_t;

// Whether the platform that Qt will choose can show a window: an X server
// that accepts us, or a Wayland compositor that answers as one, whichever
// Qt would try; a platform that needs no server (offscreen, say) always
// can. Qt itself aborts, or waits for ever, when it cannot, so the program
// asks first, and says why not.
//
// The X connection that answered stays open for as long as the check lives,
// which is to be until Qt has made its own: an X server whose only client
// leaves resets itself, and a connection made during the reset, Qt's a
// moment later, waits for it or is refused.
class DisplayCheck {
public:
    // Why no window can be shown, from the most telling of the platforms
    // tried: a server that is there but refuses us says more than one that
    // is not there at all.
    enum class Problem { None, NoDisplay, NotWayland, XAuthorizationRefused };

    // How long a Wayland compositor may take to answer.
    static constexpr int WaylandAnswerMs = 5000;

    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    bool CanOpenDisplay() const { return problem_ == Problem::None; }
    Problem WhyNot() const { return problem_; }

    // What the player is told when no window can be shown: a Korean and an
    // English line, each naming the variable to look at.
    const char *Message() const;

private:
    Problem XServerAccepts();

    xcb_connection_t *xConnection_ = nullptr;
    Problem problem_ = Problem::NoDisplay;
};
