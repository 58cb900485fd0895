/* Linked into sanitized programs only. In a window, SDL connects to the session bus, and the bus library keeps a
   buffer of its own to the end; what the game itself allocates is still checked in full. */
const char* __lsan_default_suppressions(void);

const char* __lsan_default_suppressions(void) {
    return "leak:libdbus-1.so\n";
}
