/*
 * Files finished runs by benchmark name as they are reported, then turns them into ratios and
 * verdicts at the end. ReportRuns must have stored the runs before Finalize looks them up through
 * MedianTime and MedianCounter, which both draw on RunsOf. A negative median stands for no data,
 * and Finalize leaves out the line that needs it.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>

#include <unistd.h>

namespace {

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 4, 1, 3, 2 gives 2.5.
double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Benchmark 1.8 put a run's skipped state (with an error or a message) in
// place of its error flag; either way, such a run has no times to count.
template <typename Run> auto HasNoTimes(const Run &run, int) -> decltype(run.skipped, bool())
{
    // The literal 0 passed by ReportRuns is an int, so this overload wins wherever Run has a
    // skipped member; otherwise it drops out and the long one is taken.
    return run.skipped != 0;
}

template <typename Run>
auto HasNoTimes(const Run &run, long) -> decltype(run.error_occurred, bool())
{
    return run.error_occurred;
}

const char *Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular)
{}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (HasNoTimes(run, 0))
            continue;
        // With repetitions both kinds of run can arrive. An aggregate is filed under run_name
        // because its benchmark_name() ends in "_median", which lookups by plain name would miss.
        if (run.run_type == Run::RT_Iteration)
            runs_[run.benchmark_name()].push_back(run);
        else if (run.aggregate_name == "median")
            medians_.insert_or_assign(run.run_name.str(), run);
    }
}

std::vector<RatioReporter::Run> RatioReporter::RunsOf(const std::string &name) const
{
    if (const auto median = medians_.find(name); median != medians_.end())
        return {median->second};
    if (const auto found = runs_.find(name); found != runs_.end())
        return found->second;
    return {};
}

double RatioReporter::MedianTime(const std::string &name) const
{
    // The stored time is a total over the iterations: 0.5 s over 1000 iterations counts as 0.0005
    // s.
    std::vector<double> times;
    for (const Run &run : RunsOf(name))
        times.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
    return Median(times);
}

double RatioReporter::MedianCounter(const std::string &name, const std::string &counter) const
{
    std::vector<double> values;
    for (const Run &run : RunsOf(name)) {
        // Runs without the counter are passed over rather than counted as 0, since 0 is a real
        // result.
        if (const auto value = run.counters.find(counter); value != run.counters.end())
            values.push_back(value->second.value);
    }
    return Median(values);
}

void RatioReporter::Finalize()
{
    std::ostream &out = GetOutputStream();
    const auto print = [&out](const char *format, auto... values) {
        std::array<char, 160> line{};
        std::snprintf(line.data(), line.size(), format, values...);
        out << line.data() << '\n';
    };
    out << "\nRatios of median real times (over the repetitions, if repeated):\n";

    for (const char *kind : {"scrolled", "painted"}) {
        const std::string family = std::string("MemoAppend/") + kind;
        // Lookups need the full registered name, arguments included; a renamed benchmark silently
        // loses its line.
        const double thousand = MedianTime(family + "/1000");
        const double million = MedianTime(family + "/1000000");
        if (thousand > 0 && million > 0) {
            const double ratio = million / thousand;
            print("  append (%s) at 1,000,000 lines / at 1,000  %6.2f  target <= 1.5  %s", kind,
                  ratio, Verdict(ratio <= 1.5));
        }
    }

    const double form = MedianTime("FormFirstPaint");
    const double bare = MedianTime("BareWindowFirstPaint");
    if (form > 0 && bare > 0)
        print("  window to first paint / bare window's           %6.2f", form / bare);

    const double atFirstPaint = MedianCounter("FormFirstPaint", "decodes");
    const double perRepaint = MedianCounter("FormRepaint", "decodes");
    // Zero decodes must still be reported, hence >= 0 here where the ratios above need > 0 to
    // divide.
    if (atFirstPaint >= 0 && perRepaint >= 0)
        print("Pictures decoded by the first paint: %g (target 5), per later repaint: %g (target "
              "0)  %s",
              atFirstPaint, perRepaint, Verdict(atFirstPaint == 5 && perRepaint == 0));
    out.flush();
}
