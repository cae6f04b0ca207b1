#include <cstdio>
int main() { std::puts("bench: none yet"); return 0; }
