// Options the sanitizer build's window tests start with (ASAN_OPTIONS adds to them and
// may override them).
//
// intercept_tls_get_addr=0: the leak checker also scans each thread's blocks of dynamic
// TLS, the thread-local storage of libraries loaded with dlopen (here libjpeg's, which
// Qt's JPEG image plugin brings in on the first picture read; the sound plugins bring in
// more). This runtime (gcc 12's, and clang 14's alike) learns a block's extent by a guess
// from its address: a block that starts 16 bytes into a page is taken to follow the header
// an old glibc put there, holding the block's start and size. This system's glibc takes
// those blocks from plain malloc, so for such a block the runtime reads the allocator's
// own chunk header as that start and size, and the leak check at exit scans a bogus range
// and dies ("Tracer caught signal 11"). Whether a block starts there depends only on the
// heap's layout, which moves with the home folder's length, the font cache and the fonts
// installed. Without the interception the leak check skips those blocks and nothing else:
// every test is still checked for leaks; only a pointer kept solely in a dlopen'ed
// library's thread-local variable is no longer a root.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
