// Linked into every program that is built with AddressSanitizer, so that the leaks it reports are ours.

// A graphics driver's own memory stays reachable only while the driver stays loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// What these libraries set up once, they never free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
