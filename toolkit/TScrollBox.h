#pragma once

#include <QScrollArea>

// The form's client area: a scroll area holding the design canvas, so that a
// window smaller than the design gets scroll bars and nothing moves.
//
// The design names it under a name of its own, as a plain container whose
// page is added with setWidget. uic creates the page of a scroll area it
// knows as such without a parent and adopts it only once all the page's
// controls are made, so a control that fails in between (a picture that
// cannot be read) would leave the page and everything on it behind. A page
// of a plain container is made as the area's child from the start, and
// setWidget then moves it onto the area's viewport.
using TScrollBox = QScrollArea;
