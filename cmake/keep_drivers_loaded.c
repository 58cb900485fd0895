/* Linked into sanitized programs only. The GL driver keeps some memory in its globals for good; were it unloaded,
   the leak checker would take that memory for lost. */
int dlclose(void* library) {
    (void)library;
    return 0;
}
