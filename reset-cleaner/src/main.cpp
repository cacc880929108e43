// Resetting the application's leftovers is needed only on another desktop
// platform; here the helper reads and changes nothing, says so, and fails so
// that a caller never mistakes it for a completed reset.
#include <cstdio>

int main() {
  std::fputs("[orvik-reset-cleaner] windows-only helper\n", stderr);
  return 1;
}
