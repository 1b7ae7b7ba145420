// Tamrin's entry point. Until the window shell exists it reports what is built.
#include <cstdio>

int main() {
    std::puts("Tamrin 0.1: the foundation is being built; the main window comes next.");
    return 0;
}
