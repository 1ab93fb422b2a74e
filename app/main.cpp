// The game executable.
#include <cstdio>

int main() {
  std::puts("tivu: headless build");
  return 0;
}
