#pragma once
// The international match point scale: a score difference turned into IMPs.

namespace swisspairs {

// IMPs for a score difference (0 ... 24, with the sign of the difference):
// under 20 gives 0, 4000 and over gives 24.  Any int is accepted.
int Imps(int difference);

}  // namespace swisspairs
