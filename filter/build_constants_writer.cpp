// pd_filter_constants_writer OUTPUT: writes the C++ source of build_constants.h's definitions,
// computed from this build's record format. Run by the build whenever the core changes.

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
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

// The bytes of an image as an initialiser list, 16 to a line.
std::string ByteList(const unsigned char* bytes, std::size_t size)
{
    std::string list = "{";
    char text[16];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(text, sizeof text, "%s0x%02x", i % 16 == 0 ? "\n    " : " ", bytes[i]);
        list += text;
        if (i + 1 < size)
            list += ',';
    }
    return list + "\n}";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // This program links no value from a build, so all of them are computed here, the defaults
    // under the measurement system the filter sets.
    const unsigned int version = PdGetCoreDataVersion();
    const std::string comment = MakeCommentsCode(sc_jobSettingsDescriptionKey, PdGetCoreDataDescription());
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    const PdCoreData defaults = PdMakeCoreDefaults();

    std::ostringstream source;
    source << "// Written by pd_filter_constants_writer when the filter was built.\n"
           << "#include \"filter/build_constants.h\"\n\n"
           << "const unsigned int gc_pdCoreDataVersionAtBuild = " << version << "u;\n\n"
           << "const char gc_filterDescriptionComment[] =\n"
           << Literal(comment) << ";\n"
           << "const std::size_t gc_filterDescriptionCommentSize = sizeof gc_filterDescriptionComment - 1;\n\n"
           << "const unsigned char gc_filterCoreDefaults[sizeof(PdCoreData)] = "
           << ByteList(defaults.GetImage(), sizeof(PdCoreData)) << ";\n";
    std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
    output << source.str();
    output.close();
    return output ? 0 : 1;
}
