// pd_filter_constants_writer OUTPUT: writes the C++ source of build_constants.h's definitions,
// computed from this build's record format. Run by the build whenever the core changes.

#include "core/defaults/version_checksum.h"
#include "core/postscript/job_settings_comments.h"
#include "core/schema/description_writer.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A C++ string literal, one source line per line of the text.
std::string Literal(const std::string& text)
{
    std::string literal = "    \"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r')
            literal += "\\r";
        else if (c == '\n')
            literal += i + 1 < text.size() ? "\\n\"\n    \"" : "\\n";
        else if (c == '"' || c == '\\')
            literal += std::string("\\") + c;
        else
            literal += c;
    }
    return literal + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // This program links no value from a build, so both are computed here.
    const unsigned int version = PdGetCoreDataVersion();
    const std::string comment = MakeCommentsCode(sc_jobSettingsDescriptionKey, PdGetCoreDataDescription());

    std::ostringstream source;
    source << "// Written by pd_filter_constants_writer when the filter was built.\n"
           << "#include \"filter/build_constants.h\"\n\n"
           << "const unsigned int gc_pdCoreDataVersionAtBuild = " << version << "u;\n\n"
           << "const char gc_filterDescriptionComment[] =\n"
           << Literal(comment) << ";\n"
           << "const std::size_t gc_filterDescriptionCommentSize = sizeof gc_filterDescriptionComment - 1;\n";
    std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
    output << source.str();
    output.close();
    return output ? 0 : 1;
}
