// Allocations the font configuration library keeps for the life of the process; they are not
// the utility's, and LeakSanitizer would report them at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
