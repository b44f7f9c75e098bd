#pragma once
// Progress and stopping of long work (double-dummy analysis now; rescoring,
// reports and imports as they come), with no user interface in it: a screen
// runs the work on another thread and shows a bar, the command-line tool
// prints a line, tests count the calls.

#include <functional>

namespace swisspairs {

// Told, on the working thread, how many of `total` steps are done: once with
// 0 before the first step and after every step.  Answers false to ask the
// work to stop; it then stops at the next step and reports that it stopped.
// An empty WorkProgress lets the work run to its end unobserved.
using WorkProgress = std::function<bool(int done, int total)>;

// Calls `progress` when it is set; true (go on) when it is empty.
inline bool GoOn(const WorkProgress& progress, int done, int total) {
  return !progress || progress(done, total);
}

}  // namespace swisspairs
