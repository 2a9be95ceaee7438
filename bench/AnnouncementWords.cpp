// Writes what a screen reader is given of each customer's visit of a game,
// in both wordings, for tools/measure-announcements to synthesise:
//
//     announcement_words VISITS DIRECTORY
//
// It plays the game's window, offscreen, from the first second on, a visit
// at each second as the customers' timer brings them, until VISITS
// customers have come, then plays the same seconds again with the wording
// key pressed first. Each visit's announcement goes into a file of its own,
// DIRECTORY/brief/N.txt and DIRECTORY/full/N.txt, N from 1, and
// DIRECTORY/sales lists the numbers of the visits that ended in a sale.

#include "QuietForm.h"
#include "ShownAnnouncements.h"

#include "app/ProcessSettings.h"
#include "toolkit/TApplication.h"
#include "ui/HearingKeys.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Visit {
    QString words;
    bool sale;
};

// The visits of the game's first seconds until the count has come, each
// seeded as the second it comes in; the full wording once the key has
// switched to it.
std::vector<Visit> Play(const TShopState &start, int visits, bool full)
{
    ShopState = start;
    Unit1Initialization();
    std::vector<Visit> played;
    {
        const auto form = QuietForm();
        ShownAnnouncements shown;
        // A notice shows, and so is announced, in a window that shows.
        form->show();
        if (!QTest::qWaitForWindowActive(form.get())) {
            std::fprintf(stderr, "announcement_words: the window never became active\n");
            std::exit(1);
        }
        if (full) {
            QTest::keyClick(form.get(), HearingKeys::Wording[0].key());
            QCoreApplication::processEvents();
            shown.words.clear();
        }
        // A customer comes in one second out of five: a game without any in
        // a hundred times as many seconds as visits has gone wrong.
        for (unsigned second = 1; static_cast<int>(played.size()) < visits; ++second) {
            if (second > 100u * static_cast<unsigned>(visits)) {
                std::fprintf(stderr, "announcement_words: no announcement was heard\n");
                std::exit(1);
            }
            const auto sold = ShopState.Sold;
            std::srand(second);
            form->CustomerVisit();
            const std::size_t before = shown.words.size();
            QCoreApplication::processEvents();
            if (shown.words.size() > before)
                played.push_back({shown.words.back(), ShopState.Sold != sold});
        }
    }
    Unit1Finalization();
    return played;
}

void Write(const std::filesystem::path &file, const QString &text)
{
    std::ofstream(file) << text.toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: announcement_words VISITS DIRECTORY\n");
        return 2;
    }
    const int visits = std::atoi(argv[1]);
    const std::filesystem::path directory = argv[2];
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TShopState start = ShopState;
    ProcessSettings settings;
    TApplication application(settings.QtArgumentCount(), settings.QtArguments());
    settings.MakeOnceTheApplicationExists();
    application.Initialize();

    const std::vector<Visit> brief = Play(start, visits, false);
    const std::vector<Visit> full = Play(start, visits, true);
    std::filesystem::create_directories(directory / "brief");
    std::filesystem::create_directories(directory / "full");
    std::ofstream sales(directory / "sales");
    for (std::size_t i = 0; i < brief.size(); ++i) {
        const std::string name = std::to_string(i + 1) + ".txt";
        Write(directory / "brief" / name, brief[i].words);
        Write(directory / "full" / name, full[i].words);
        if (brief[i].sale)
            sales << i + 1 << "\n";
        if (brief[i].sale != full[i].sale) {
            std::fprintf(stderr, "announcement_words: the two games went apart at visit %zu\n",
                         i + 1);
            return 1;
        }
    }
    return 0;
}
