// A stand-in for the settings_ui program in the helper's tests: writes its process id and
// environment into its home folder and ends, as a dialog closed at once.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

extern char** environ;

int main()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr)
        return 2;
    std::ofstream out(std::string(home) + "/ui_started.txt");
    out << "pid=" << getpid() << "\n";
    for (char** entry = environ; *entry != nullptr; ++entry)
        out << *entry << "\n";
    return 0;
}
