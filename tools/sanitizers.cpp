// Linked into the sanitized programs, so that LeakSanitizer reports our leaks and not the system's.

// Graphics drivers keep memory in their globals, and once a driver is unloaded that looks lost.
extern "C" int dlclose(void*) { return 0; }

// SDL's connection to the desktop's message bus leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
