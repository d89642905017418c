#pragma once
// A whole program run as a process of its own, through run_measured, for the benchmarks that weigh
// or time the game as a player starts it.

#include <string>
#include <vector>

struct ChildRun {
    bool ok = false; // it ran and exited with 0
    double peakMegabytes = 0;
    double wallSeconds = 0;
};

// `command`: the program's path, then its arguments. What the program prints is thrown away; why a
// run failed, run_measured says on standard error.
ChildRun RunMeasured(const std::vector<std::string>& command);
