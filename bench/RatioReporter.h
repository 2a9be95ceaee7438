#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints the runs as the console reporter does (in colour on a terminal)
// and, at the end, the figures that the targets are set in: an append at a
// million lines against one at a thousand, the window's first paint against
// a bare window's, and how many pictures were decoded by the first paint and
// by each repaint after it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    // The runs of a benchmark that its figures come from: the median of its
    // repetitions when it was repeated, or else its runs.
    std::vector<Run> RunsOf(const std::string &name) const;
    // The median of those runs' real time per iteration in seconds, or of a
    // counter; negative when the benchmark did not run.
    double MedianTime(const std::string &name) const;
    double MedianCounter(const std::string &name, const std::string &counter) const;

    std::map<std::string, std::vector<Run>> runs_;
    std::map<std::string, Run> medians_;
};
