#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A broken property is a crash, which is what libFuzzer saves and the replay tests report.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
