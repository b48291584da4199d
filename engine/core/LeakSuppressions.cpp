// Under the address sanitizer, the leak checker asks each program for the leaks that are not its own. Every program
// that links the engine answers the same, however it is started: by CTest, a script or a hand.

#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_CHECKS_LEAKS 1
#endif
#endif

#ifdef TARNWICK_CHECKS_LEAKS
extern "C" const char* __lsan_default_suppressions() {
    // The Java VM keeps its own allocations, and those of its jar reader, until the process ends. Fontconfig links its
    // tables by offsets, which the leak checker cannot follow.
    return "leak:libjvm.so\n"
           "leak:libzip.so\n"
           "leak:libz.so\n"
           "leak:libfontconfig.so\n";
}
#endif
