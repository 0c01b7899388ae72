// Linked into every program of a sanitizer build, so that the sanitizers blame only our own code.

extern "C" {

// The check's guess at the thread-local storage of libraries loaded at run time is sometimes wrong, and crashes it.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// The graphics and window libraries keep allocations until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libX11\nleak:libdbus\n";
}

// The software renderer orders its threads in ways that the race check cannot see.
const char* __tsan_default_suppressions() { return "race:_dri.so\n"; }

// A library that has been unloaded has no name left to suppress.
int dlclose(void* /*library*/) { return 0; }
}
