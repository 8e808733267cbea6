// Stands in for ps_filter_helper in the tests: writes its whole environment, one variable a line,
// to a file named after the path it was started by, plus ".env".
#include <cstdio>
#include <string>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 1 || argv[0] == nullptr)
        return 1;
    const std::string target = std::string(argv[0]) + ".env";
    const std::string partial = target + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "w");
    if (file == nullptr)
        return 1;
    for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable)
        std::fprintf(file, "%s\n", *variable);
    std::fclose(file);
    // Appears whole or not at all.
    return std::rename(partial.c_str(), target.c_str()) == 0 ? 0 : 1;
}
