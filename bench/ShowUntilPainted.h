#pragma once

class QWidget;

// Shows a top-level widget and runs the event loop until its first paint is
// done: its own and, in the same pass, every child's. Throws when no paint
// comes within 20 s.
void ShowUntilPainted(QWidget &window);
