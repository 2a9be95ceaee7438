#pragma once

// The game's handler of Qt's messages, installed once by the entry function
// after the application object exists. Every message goes on to Qt's own
// handler, with a message that Qt repeats in a burst folded into one line
// and a count (RepeatFolding).
//
// When the display goes away while the game runs, Qt's platform says so in
// a warning of its own ("The X11 connection broke", "The Wayland connection
// broke") and ends the process at once; the Wayland platform does it with
// _exit, so that no exit handler runs. That warning is the program's last
// moment: the handler passes it on unfolded, adds after it the game's own
// words in Korean and English, naming the variable of the display that was
// lost and its value (DisplayLossMessage), and ends the process with
// status 1.
void HandleQtMessages();

// Passes on the count of a repeated message still held back; the entry
// function calls it once the message loop has ended.
void FlushQtMessages();
