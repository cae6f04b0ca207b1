#include <cstdio>
int main() { std::puts("Arrowfall"); return 0; }
