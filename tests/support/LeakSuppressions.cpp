// Allocations that system libraries keep for the life of the process, not leaks of ours. Given in
// code, so every run of a test executable (ctest, a debugger, by hand) reads the same list.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6Gui\n"
           // The HEVC encoder that makes the HEIC test files.
           "leak:libx265\n";
}
