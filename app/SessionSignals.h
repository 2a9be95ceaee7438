#pragma once

// The session's ways of asking the game to end, SIGTERM (a logout or a
// shutdown), SIGHUP (its terminal closed) and SIGINT (Ctrl+C), close the
// main form as the player's close does: the game ends with status 0,
// whatever reports are open. A signal that was ignored when the game
// started, as under nohup, stays ignored; every other signal, SIGQUIT
// among them, keeps what it had. Called once by the entry function, once
// the application object exists: the close waits for its message loop.
void CloseOnSessionSignals();
