// Memory that the GTK stack keeps for the life of the process (type registries, font, theme and
// bus caches) and never frees at exit. Only these third-party libraries are matched; the GUI test
// binaries and, in sanitized trees, the settings_ui program carry the list. Besides them, glibc's
// newlocale drops the search list it builds from LOCPATH, where the GUI tests put the test locales,
// each time the locale defaults read the measurement system (once per process).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgio-2.0.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libfontconfig.so\n"
           "leak:libcairo.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libatk-1.0.so\n"
           "leak:libatk-bridge-2.0.so\n"
           "leak:libatspi.so\n"
           "leak:libdbus-1.so\n"
           "leak:argz_add_sep\n";
}
