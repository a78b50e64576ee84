// The test server's library is built without ThreadSanitizer, so the sanitizer sees the copies it makes between its
// own threads but none of the locks around them. What the game's code does is still checked in full.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
