// Asks Qt's own accessible interface of a line edit for the piece of text at
// the end of "안녕 손님", by the boundary named on the command line (word or
// sentence), and prints the answer. An answer takes microseconds; a question
// still unanswered after half a second of this process's own CPU time in it
// never will be, however loaded the machine: the program then says so and
// ends with status 3.
//
//     ask_qt_accessible_line_edit word|sentence

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr int NoAnswer = 3;

void GiveUp(int)
{
    constexpr char said[] = "no answer\n";
    (void)!write(STDOUT_FILENO, said, sizeof said - 1);
    _exit(NoAnswer);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool word = argc == 2 && std::strcmp(argv[1], "word") == 0;
    const bool sentence = argc == 2 && std::strcmp(argv[1], "sentence") == 0;
    if (!word && !sentence) {
        std::fprintf(stderr, "usage: ask_qt_accessible_line_edit word|sentence\n");
        return 2;
    }
    QApplication qt(argc, argv);
    QLineEdit field(QStringLiteral("안녕 손님"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&field)->textInterface();

    std::signal(SIGVTALRM, GiveUp);
    const itimerval halfASecond{{0, 0}, {0, 500'000}};
    setitimer(ITIMER_VIRTUAL, &halfASecond, nullptr);
    int start = -1;
    int end = -1;
    const QString piece = text->textAtOffset(
        static_cast<int>(field.text().size()),
        word ? QAccessible::WordBoundary : QAccessible::SentenceBoundary, &start, &end);
    std::printf("\"%s\" from %d to %d\n", piece.toUtf8().constData(), start, end);
    return 0;
}
