// The terminal program's entry point; the editor itself is being built.
#include <cstdio>

int main() {
  std::puts("pravell 0.1.0: o editor de terminal ainda está em construção.");
  return 0;
}
