#pragma once

// Whether the platform that Qt will choose can show a window: an X server
// that accepts us, or a Wayland compositor that listens, whichever Qt would
// try; a platform that needs no server (offscreen, say) always can. Qt
// itself aborts when it cannot, so the program asks first.
bool CanOpenDisplay();
