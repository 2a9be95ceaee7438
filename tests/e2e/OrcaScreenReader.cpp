#include "OrcaScreenReader.h"

#include "Environment.h"
#include "SessionBus.h"

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

// The last words of Orca's start, once it listens to the desktop.
constexpr std::string_view Started = "Screen reader on";

constexpr std::string_view SpeechOutput = " - SPEECH OUTPUT: '";
constexpr std::string_view BrailleLine = " - BRAILLE LINE:  '";
// The debug file sets the further lines of an entry in by this much.
constexpr std::string_view Continuation = "                  ";

// speech-dispatcher speaks through ALSA, whose default device takes the
// sound and drops it; without a device that works, it never finishes an
// utterance and Orca waits for it forever.
constexpr const char *SpeechConfiguration = "AudioOutputMethod \"alsa\"\n";
constexpr const char *SoundConfiguration = "pcm.!default { type null }\n";

// Orca will not start while another Orca of the same user runs, as it asks
// pgrep, and each test runs one: only those of its own session count, the
// session that Orca is started in alone.
constexpr const char *PgrepOfThisSession = "#!/bin/sh\n"
                                           "exec /usr/bin/pgrep -s 0 \"$@\"\n";

void Write(const std::filesystem::path &path, const char *text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Whether an entry's last line ends it: Orca follows the closing quote with
// the voice it used, or a list of them, each a dict that may hold dicts.
bool Ended(const std::string &entry)
{
    return entry.ends_with("}") || entry.ends_with("}]");
}

// Where the bracketed value that the text ends with begins, its nested
// brackets matched; npos when it is never opened.
std::size_t OpeningOfTrailingValue(const std::string &text)
{
    int depth = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '}' || text[i] == ']')
            ++depth;
        else if (text[i] == '{' || text[i] == '[')
            --depth;
        if (depth == 0)
            return i;
    }
    return std::string::npos;
}

// An entry's words, from after the opening quote to the closing one.
std::string Words(std::string entry)
{
    if (entry.ends_with("}") || entry.ends_with("]")) {
        if (const std::size_t voice = OpeningOfTrailingValue(entry); voice != std::string::npos)
            entry.erase(voice);
    }
    while (entry.ends_with(" "))
        entry.pop_back();
    if (entry.ends_with("'"))
        entry.pop_back();
    return entry;
}

// Orca 48 speaks a notification's role and its words as two utterances,
// and so does Orca 43 for a notification without a name, the role as a
// sentence; Orca 43 speaks a named one's role and name as one. They are
// joined into one, as the older Orca says a named one. The role alone at
// the end waits for its words.
constexpr std::string_view NotificationRole = "notification";

bool IsNotificationRole(const std::string &utterance)
{
    return utterance == NotificationRole || utterance == std::string(NotificationRole) + ".";
}

std::vector<std::string> WithNotificationsJoined(const std::vector<std::string> &utterances)
{
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < utterances.size(); ++i) {
        if (!IsNotificationRole(utterances[i])) {
            joined.push_back(utterances[i]);
            continue;
        }
        if (i + 1 == utterances.size())
            break;
        joined.push_back(std::string(NotificationRole) + " " + utterances[++i]);
    }
    return joined;
}

// The rest of the words after an utterance that begins them and ends
// between two of them, with or without a full stop of its own; nothing for
// another utterance.
std::optional<std::string_view> RestAfter(std::string_view utterance, std::string_view words)
{
    const std::string_view unstopped =
        utterance.ends_with('.') ? utterance.substr(0, utterance.size() - 1) : utterance;
    for (std::string_view begun : {utterance, unstopped}) {
        if (!begun.empty() && words.starts_with(begun) &&
            words.substr(begun.size()).find_first_not_of(' ') == 1)
            return words.substr(begun.size() + 1);
    }
    return std::nullopt;
}

} // namespace

bool SaysWords(std::string_view utterance, std::string_view words)
{
    return utterance == words || (utterance.size() == words.size() + 1 &&
                                  utterance.starts_with(words) && utterance.ends_with('.'));
}

std::optional<std::size_t> SaidWords(const std::vector<std::string> &said, std::string_view words,
                                     std::size_t from)
{
    for (std::size_t first = from; first < said.size(); ++first) {
        std::string_view rest = words;
        for (std::size_t i = first; i < said.size(); ++i) {
            if (SaysWords(said[i], rest))
                return i + 1;
            const std::optional<std::string_view> after = RestAfter(said[i], rest);
            if (!after)
                break;
            rest = *after;
        }
    }
    return std::nullopt;
}

OrcaScreenReader::OrcaScreenReader(const std::vector<std::string> &displayEnvironment,
                                   const SessionBus &bus)
{
    char directory[] = "/tmp/morobin-orca-XXXXXX";
    if (!mkdtemp(directory))
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    home_ = directory;
    Write(home_ / ".config/speech-dispatcher/speechd.conf", SpeechConfiguration);
    Write(home_ / ".asoundrc", SoundConfiguration);
    Write(home_ / "bin/pgrep", PgrepOfThisSession);
    std::filesystem::permissions(home_ / "bin/pgrep", std::filesystem::perms::owner_all);

    const char *path = std::getenv("PATH");
    const std::vector<std::string> environment = WithVariables(
        displayEnvironment,
        {"HOME=" + home_.string(), "XDG_CONFIG_HOME=" + (home_ / ".config").string(),
         "XDG_DATA_HOME=" + (home_ / ".local/share").string(),
         "XDG_CACHE_HOME=" + (home_ / ".cache").string(),
         "PATH=" + (home_ / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"),
         "DBUS_SESSION_BUS_ADDRESS=" + bus.Address(), "XDG_RUNTIME_DIR=" + bus.RuntimeDirectory()});

    // Started by the test rather than by Orca, which would leave it running
    // a while after the test.
    const std::filesystem::path socket =
        std::filesystem::path(bus.RuntimeDirectory()) / "speech-dispatcher/speechd.sock";
    speechDispatcher_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"speech-dispatcher", "--run-single", "--timeout", "0",
                                 "--communication-method", "unix_socket", "--socket-path",
                                 socket.string()},
        environment);
    if (!PollUntil([&] { return std::filesystem::exists(socket); }, StartTimeout))
        throw std::runtime_error("speech-dispatcher did not get ready: " +
                                 speechDispatcher_->Errors());

    orca_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"setsid", "orca", "--debug-file", (home_ / "orca.debug").string()},
        environment);
    std::optional<std::string> ending;
    const bool started = PollUntil(
        [&] {
            ending = orca_->WaitForExit(std::chrono::milliseconds(0));
            if (ending)
                return true;
            for (const std::string &words : Said())
                if (SaysWords(words, Started))
                    return true;
            return false;
        },
        StartTimeout);
    if (!started || ending)
        throw std::runtime_error("orca did not start (" + ending.value_or("no word in time") +
                                 "), saying: " + orca_->Output() + orca_->Errors());
}

OrcaScreenReader::~OrcaScreenReader()
{
    Resume();
    orca_.reset();
    speechDispatcher_.reset();
    std::error_code error;
    std::filesystem::remove_all(home_, error);
}

void OrcaScreenReader::Pause()
{
    kill(orca_->Pid(), SIGSTOP);
}

void OrcaScreenReader::Resume()
{
    kill(orca_->Pid(), SIGCONT);
}

std::vector<std::string> OrcaScreenReader::Entries(std::string_view marker) const
{
    std::ifstream file(home_ / "orca.debug");
    std::stringstream whole;
    whole << file.rdbuf();
    const std::string text = whole.str();
    // Only whole lines: Orca may be writing the last one.
    std::istringstream lines(text.substr(0, text.rfind('\n') + 1));

    std::vector<std::string> entries;
    std::optional<std::string> entry;
    for (std::string line; std::getline(lines, line);) {
        if (entry && line.starts_with(Continuation)) {
            entry->append(1, '\n').append(line, Continuation.size());
            continue;
        }
        if (entry)
            entries.push_back(*entry);
        entry.reset();
        if (const std::size_t start = line.find(marker); start != std::string::npos)
            entry = line.substr(start + marker.size());
    }
    // The last entry may go on in lines not yet written.
    if (entry)
        entries.push_back(*entry);
    return entries;
}

std::vector<std::string> OrcaScreenReader::Said() const
{
    std::vector<std::string> entries = Entries(SpeechOutput);
    if (!entries.empty() && !Ended(entries.back()))
        entries.pop_back();
    std::vector<std::string> said;
    for (const std::string &entry : entries)
        said.push_back(Words(entry));
    return WithNotificationsJoined(said);
}

std::vector<std::string> OrcaScreenReader::Brailled() const
{
    std::vector<std::string> entries = Entries(BrailleLine);
    if (!entries.empty() && !entries.back().ends_with("'"))
        entries.pop_back();
    for (std::string &entry : entries)
        entry.pop_back();
    return entries;
}

std::optional<std::size_t> OrcaScreenReader::WaitToSayWords(std::string_view words,
                                                            std::chrono::milliseconds timeout,
                                                            std::size_t from) const
{
    std::optional<std::size_t> end;
    PollUntil(
        [&] {
            end = SaidWords(Said(), words, from);
            return end.has_value();
        },
        timeout);
    return end;
}

std::string OrcaScreenReader::Transcript() const
{
    std::string transcript;
    for (const std::string &words : Said())
        transcript += "  '" + words + "'\n";
    return transcript;
}
