// What the executables of the sanitizer build (the program and every test
// executable) report and where they stop, whoever starts them (ctest, its
// listing of the tests at build time, a test that starts the program, a run
// by hand): the environment's ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS
// still come on top of these.

extern "C" {

// A fault stops the run at its first report; leaks are checked at exit.
// The browser engine under the calendar's page view frees some of its own
// objects through a base of another size: that check is off, as it cannot
// be limited to one library.
const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:new_delete_type_mismatch=0";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// Memory the libraries below the program keep until the process ends: their
// caches, plugins and font tables are never given back by design.
const char* __lsan_default_suppressions()
{
    return "leak:libQt6Core.so\n"
           "leak:libQt6Gui.so\n"
           "leak:libQt6Widgets.so\n"
           "leak:libQt6WebEngineCore.so\n"
           "leak:libQt6WebEngineWidgets.so\n"
           "leak:libQt6Network.so\n"
           "leak:libQt6PrintSupport.so\n"
           "leak:libQt6DBus.so\n"
           "leak:libQt6XcbQpa.so\n"
           "leak:libqoffscreen.so\n"
           "leak:libqxcb.so\n"
           "leak:libfontconfig.so\n"
           "leak:libfreetype.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libdbus-1.so\n"
           "leak:libudev.so\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libcups.so\n"
           "leak:libgnutls.so\n"
           "leak:libp11-kit.so\n";
}

}
