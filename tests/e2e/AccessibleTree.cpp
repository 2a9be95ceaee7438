/*
 * Questions a running program's accessible objects by starting an external reader on the session
 * bus and parsing the tab-separated lines it prints. Each call runs a new process through
 * ReaderOutput and keeps nothing between calls. Plain reads and focus requests share RunReader,
 * while the text questions have a line layout of their own and the locale is taken as plain
 * output. The reader's exit status and error output are dropped, so a reader that fails or runs
 * out of time shows only as short or empty output.
 */
#include "AccessibleTree.h"

#include "SessionBus.h"

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// A screen reader that does not answer within this is taken as a program
// that hangs.
constexpr int ReadTimeoutSeconds = 20;

// Turns backslash-t into a tab and backslash-n into a line break; any other escaped character
// stands for itself, so two backslashes give one. A lone backslash at the end is kept.
std::string Unescaped(const std::string &field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char escaped = field[++i];
        text += escaped == 't' ? '\t' : escaped == 'n' ? '\n' : escaped;
    }
    return text;
}

// Splits at the tabs first and unescapes each piece afterwards, so an escaped tab within a name
// does not start a new field. Empty fields are kept: "1", tab, tab, "x" gives three fields, the
// middle one empty.
std::vector<std::string> Fields(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos;
         start = tab + 1, tab = line.find('\t', start))
        fields.push_back(Unescaped(line.substr(start, tab - start)));
    fields.push_back(Unescaped(line.substr(start)));
    return fields;
}

// Runs the reader with the arguments after the process id, each of them
// free of single quotes, and returns what it prints.
std::string ReaderOutput(const SessionBus &bus, pid_t pid,
                         const std::vector<std::string> &arguments,
                         int timeoutSeconds = ReadTimeoutSeconds)
{
    // The shell parses this line, so the address stands in single quotes to reach the reader
    // unchanged.
    std::string command = "DBUS_SESSION_BUS_ADDRESS='" + bus.Address() + "' timeout " +
                          std::to_string(timeoutSeconds) + " " + MOROBIN_ACCESSIBLE_TREE + " " +
                          std::to_string(pid);
    for (const std::string &argument : arguments)
        command += " '" + argument + "'";
    command += " 2>/dev/null";
    // The deleter closes the pipe and waits for the command on every way out. A reader that cannot
    // be started does not lead to the throw below, since the shell itself still runs; it gives
    // empty output.
    const std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error(std::string("cannot run ") + MOROBIN_ACCESSIBLE_TREE);
    std::string output;
    std::array<char, 65536> buffer;
    std::size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), got);
    return output;
}

// Runs the reader and parses the tree it prints.
std::vector<Accessible> RunReader(const SessionBus &bus, pid_t pid,
                                  const std::vector<std::string> &arguments)
{
    std::vector<Accessible> tree;
    std::istringstream lines(ReaderOutput(bus, pid, arguments));
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = Fields(line);
        // The six fields are depth, role, name, description, text and "1" for the focused object.
        // Lines of another length are skipped, but a depth that is not a number makes std::stoi
        // throw to the caller.
        if (fields.size() != 6)
            continue;
        tree.push_back(Accessible{std::stoi(fields[0]), fields[1], fields[2], fields[3], fields[4],
                                  fields[5] == "1"});
    }
    return tree;
}

} // namespace

std::vector<Accessible> ReadAccessibleTree(const SessionBus &bus, pid_t pid)
{
    return RunReader(bus, pid, {});
}

std::vector<Accessible> FocusAccessible(const SessionBus &bus, pid_t pid, const std::string &name)
{
    // The name goes into the shell command between single quotes, so it must not contain one.
    return RunReader(bus, pid, {"focus", name});
}

std::vector<TextAnswer> AskEveryText(const SessionBus &bus, pid_t pid)
{
    // Some thousand questions, each answered in a moment, but on a loaded
    // machine in many.
    constexpr int QuestionsTimeoutSeconds = 300;
    std::vector<TextAnswer> answers;
    std::istringstream lines(ReaderOutput(bus, pid, {"questions"}, QuestionsTimeoutSeconds));
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = Fields(line);
        TextAnswer answer;
        // Fields a, b, c and 3 read as "a b(3, c)"; a line with fewer than four is shown whole.
        answer.question = fields.size() > 3 ? fields[0] + " " + fields[1] + "(" + fields[3] + ", " +
                                                  fields[2] + ")"
                                            : line;
        // Six fields with "error" in the fifth carry the error's text last; seven carry the
        // verdict last. Any other shape becomes an error of its own, so that an unreadable line is
        // not lost as it would be in RunReader.
        if (fields.size() == 6 && fields[4] == "error")
            answer.error = fields[5];
        else if (fields.size() == 7)
            answer.slice = fields[6] == "1";
        else
            answer.error = "unreadable answer: " + line;
        answers.push_back(answer);
    }
    return answers;
}

std::string LocaleOf(const SessionBus &bus, pid_t pid)
{
    std::string locale = ReaderOutput(bus, pid, {"locale"});
    while (!locale.empty() && locale.back() == '\n')
        locale.pop_back();
    return locale;
}

bool SameRole(const std::string &found, const std::string &wanted)
{
    // at-spi2-core 2.56 (Debian 13) names the role of a push button "button".
    const auto canonical = [](const std::string &role) {
        return role == "button" ? std::string("push button") : role;
    };
    return canonical(found) == canonical(wanted);
}

// Returns a copy of the first match in tree order. Leaving the name out accepts any name, whereas
// an empty string matches only an object whose name is empty.
std::optional<Accessible> FindAccessible(const std::vector<Accessible> &tree,
                                         const std::string &role,
                                         const std::optional<std::string> &name)
{
    for (const Accessible &accessible : tree)
        if (SameRole(accessible.role, role) && (!name || accessible.name == *name))
            return accessible;
    return std::nullopt;
}
