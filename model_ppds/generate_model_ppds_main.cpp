// pd_generate_model_ppds FOLDER: writes the PPD files of the supported models into FOLDER. Run by
// the build; the defaults are the metric ones on every build machine.

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "model_ppds/model_ppd.h"

#include <cstdio>
#include <fstream>
#include <string>

// The printing library loads the TLS stack, whose start calls glibc's newlocale; that drops the
// search list it builds from LOCPATH (the tests run the program under their own locales), in a
// sanitized build a leak at exit that nothing of ours holds.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:argz_add_sep\n";
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    const PdCoreData defaults = PdMakeCoreDefaults();
    for (const PdModelPpdFile& file : sc_modelPpdFiles) {
        std::string error;
        const std::string text = PdWriteModelPpd(file, defaults, error);
        if (text.empty()) {
            std::fprintf(stderr, "pd_generate_model_ppds: %s\n", error.c_str());
            return 1;
        }
        const std::string path = std::string(argv[1]) + "/" + file.fileName;
        std::ofstream output(path, std::ios::binary | std::ios::trunc);
        output << text;
        output.close();
        if (!output) {
            std::fprintf(stderr, "pd_generate_model_ppds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
