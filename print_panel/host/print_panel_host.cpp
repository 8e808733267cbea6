// The least print dialog: opens a queue's PPD, loads the print panel from its installed place,
// found from this program's own (or the one -l names), runs it as the dialog does (restore, show,
// summary, the settings button, save) and prints the panel's view, the summary, why the settings
// button could not show the dialog, and the options a job would be given, every text value of the
// print settings as one CUPS job option. In its queue form it works for a print queue as a print
// dialog does: the queue's PPD comes from the print scheduler as a temporary copy, and the job is
// printed with those options: the named files as the job's documents (whatever the queue accepts:
// PostScript, PDF, text, images), or without a file a small PostScript page of its own.
//
// Usage: print_panel_host [-l panel library] [-p paper,ppd paper name,width,height] [-c] [-r]
//                         [-n copies] ppd [key=value ...]
//        print_panel_host -q queue [-h server[:port]] [-t title] [other options as above] [key=value ...]
//                         [--] [file ...]
//   In the queue form the print settings (key=value) come first; the first argument that is none,
//   or every argument after "--", is a file to print.
//   -p  the page format's paper (points); the PPD's default page size without it
//   -c  the paper is a custom paper; -r  reverse landscape
//   -q  the queue; -h  its print scheduler (the printing library's default without it);
//   -t  the job's title
// The settings dialog stands in for a print dialog's own buttons: its OK (or a quick-print button)
// prints, its Cancel (or close box) ends the host with nothing printed and no options listed, as
// a desktop print dialog's Cancel does.
// Exit codes: 0 done, 1 bad arguments, PPD or a file that cannot be read, 2 no panel library, 3 no
// panel for this queue, 4 the job could not be printed, 5 the settings dialog was cancelled.

#include "core/ppd/queue_ppd.h"
#include "platform/helper_start.h"
#include "print_panel/print_panel_interface.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};

struct LibraryCloser {
    void operator()(void* library) const { dlclose(library); }
};

// The folder the library lies in, as an absolute path: the panel finds its partners there. Empty
// when the library is not there.
std::string BundleFolder(const std::string& libraryPath)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(libraryPath.c_str(), nullptr), &std::free);
    if (!resolved)
        return std::string();
    const std::string path = resolved.get();
    return path.substr(0, std::max<std::string::size_type>(path.rfind('/'), 1));
}

bool ParsePaper(const std::string& text, PmPaper& paper)
{
    std::vector<std::string> fields;
    std::stringstream in(text);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (fields.size() != 4)
        return false;
    char* end = nullptr;
    paper.name = fields[0];
    paper.ppdPaperName = fields[1];
    paper.widthPoints = std::strtod(fields[2].c_str(), &end);
    if (end == fields[2].c_str() || *end != '\0')
        return false;
    paper.heightPoints = std::strtod(fields[3].c_str(), &end);
    return end != fields[3].c_str() && *end == '\0';
}

// The PPD's default page size as the dialog would offer it.
void DefaultPaper(ppd_file_t* ppd, PmPaper& paper)
{
    ppdMarkDefaults(ppd);
    const ppd_size_t* size = ppdPageSize(ppd, nullptr);
    if (size == nullptr)
        return;
    paper.name = size->name;
    paper.ppdPaperName = size->name;
    paper.widthPoints = size->width;
    paper.heightPoints = size->length;
}

int Usage()
{
    std::fprintf(stderr, "usage: print_panel_host [-l library] [-p name,ppd name,width,height] [-c] [-r] "
                         "[-n copies] ppd [key=value ...]\n"
                         "       print_panel_host -q queue [-h server] [-t title] [options as above] "
                         "[key=value ...] [--] [file ...]\n");
    return 1;
}

// The page a print dialog's application would send: one page of structured PostScript.
constexpr char sc_testPage[] = "%!PS-Adobe-3.0\n"
                               "%%Creator: print_panel_host\n"
                               "%%Pages: 1\n"
                               "%%EndComments\n"
                               "%%BeginProlog\n"
                               "%%EndProlog\n"
                               "%%BeginSetup\n"
                               "%%EndSetup\n"
                               "%%Page: 1 1\n"
                               "/Helvetica findfont 24 scalefont setfont 72 720 moveto (print_panel_host) show\n"
                               "showpage\n"
                               "%%Trailer\n"
                               "%%EOF\n";

// One document of the job: its name, its type for the scheduler and its bytes.
struct Document {
    std::string name;
    const char* format;
    std::string bytes;
};

// The file's bytes; false with the reason when it cannot be read whole.
bool ReadDocument(const std::string& path, Document& document, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    document.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "read error";
        return false;
    }
    const std::string::size_type slash = path.rfind('/');
    document.name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The scheduler tells the file's type from its content, as it does for lp.
    document.format = CUPS_FORMAT_AUTO;
    return true;
}

// Prints the documents on the queue as one job with the options, as many copies as asked for (the
// print system's own number, as a print dialog hands the copy count to the job); the job's id, 0
// when it was not printed (a job begun is cancelled).
int PrintDocuments(const std::string& queue, const std::string& title, const std::vector<Document>& documents,
                   int count, cups_option_t* options, long long copies)
{
    struct JobOptions {
        int count = 0;
        cups_option_t* options = nullptr;
        ~JobOptions() { cupsFreeOptions(count, options); }
    } jobOptions;
    for (int index = 0; index < count; ++index)
        jobOptions.count = cupsAddOption(options[index].name, options[index].value, jobOptions.count,
                                         &jobOptions.options);
    if (copies >= 1)
        jobOptions.count = cupsAddOption("copies", std::to_string(copies).c_str(), jobOptions.count,
                                         &jobOptions.options);
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), jobOptions.count, jobOptions.options);
    if (job <= 0)
        return 0;
    for (std::size_t index = 0; index < documents.size(); ++index) {
        const Document& document = documents[index];
        const int last = index + 1 == documents.size() ? 1 : 0;
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, document.name.c_str(), document.format, last)
            != HTTP_STATUS_CONTINUE) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
            return 0;
        }
        const bool written = document.bytes.empty() ||
                             cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.bytes.data(), document.bytes.size())
                                 == HTTP_STATUS_CONTINUE;
        const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) == IPP_STATUS_OK;
        if (!written || !finished) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
            return 0;
        }
    }
    return job;
}

}  // namespace

int main(int argc, char** argv)
{
    // Without its own folder the host names no library, rather than one relative to another place.
    const std::string ownFolder = PdGetOwnProgramFolder();
    std::string libraryPath = ownFolder.empty() ? std::string() : ownFolder + "/" PD_PRINT_PANEL_FROM_HOST;
    std::string paperText;
    bool customPaper = false;
    bool reverseLandscape = false;
    long long copies = -1;
    std::string queue;
    std::string server;
    std::string title = "print_panel_host";
    int option = 0;
    while ((option = getopt(argc, argv, "l:p:crn:q:h:t:")) != -1) {
        switch (option) {
        case 'l': libraryPath = optarg; break;
        case 'q': queue = optarg; break;
        case 'h': server = optarg; break;
        case 't': title = optarg; break;
        case 'p': paperText = optarg; break;
        case 'c': customPaper = true; break;
        case 'r': reverseLandscape = true; break;
        case 'n': copies = std::atoll(optarg); break;
        default: return Usage();
        }
    }
    const bool queueForm = !queue.empty();
    if (!queueForm && optind >= argc)
        return Usage();
    if (!server.empty())
        cupsSetServer(server.c_str());

    // The queue's copy is removed when the host ends; a PPD named on the command line stays.
    std::unique_ptr<PdQueuePpd> queuePpd;
    std::unique_ptr<ppd_file_t, PpdCloser> ownPpd;
    ppd_file_t* ppd = nullptr;
    if (queueForm) {
        queuePpd = std::make_unique<PdQueuePpd>(queue.c_str());
        ppd = queuePpd->Get();
    } else {
        ownPpd.reset(ppdOpenFile(argv[optind++]));
        ppd = ownPpd.get();
    }
    if (ppd == nullptr) {
        if (queueForm)
            std::fprintf(stderr, "print_panel_host: no PPD for the queue %s: %s\n", queue.c_str(),
                         cupsLastErrorString());
        else
            std::fprintf(stderr, "print_panel_host: cannot open the PPD %s\n", argv[optind - 1]);
        return 1;
    }

    PmPrintSettings settings;
    std::vector<Document> documents;
    bool filesBegun = false;
    for (int index = optind; index < argc; ++index) {
        const std::string argument = argv[index];
        const std::string::size_type equals = argument.find('=');
        if (queueForm && !filesBegun && argument == "--") {
            filesBegun = true;
            continue;
        }
        filesBegun = filesBegun || (queueForm && (equals == std::string::npos || equals == 0));
        if (filesBegun) {
            Document document;
            std::string error;
            if (!ReadDocument(argument, document, error)) {
                std::fprintf(stderr, "print_panel_host: cannot read %s: %s\n", argument.c_str(), error.c_str());
                return 1;
            }
            documents.push_back(std::move(document));
            continue;
        }
        if (equals == std::string::npos || equals == 0)
            return Usage();
        settings.SetString(argument.substr(0, equals), argument.substr(equals + 1));
    }
    if (queueForm && documents.empty())
        documents.push_back(Document{title, CUPS_FORMAT_POSTSCRIPT, std::string(sc_testPage, sizeof sc_testPage - 1)});
    if (copies >= 0) {
        const PmValue_t count(copies);
        settings.SetValue(sc_pmCopiesKey, &count);
    }
    PmPageFormat pageFormat;
    if (paperText.empty())
        DefaultPaper(ppd, pageFormat.paper);
    else if (!ParsePaper(paperText, pageFormat.paper))
        return Usage();
    pageFormat.customPaper = customPaper;
    pageFormat.orientation = reverseLandscape ? PmOrientation_ReverseLandscape : PmOrientation_Portrait;

    std::unique_ptr<void, LibraryCloser> library(
        libraryPath.empty() ? nullptr : dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library) {
        std::fprintf(stderr, "print_panel_host: cannot load %s: %s\n", libraryPath.c_str(),
                     libraryPath.empty() ? "this program's folder is unknown" : dlerror());
        return 2;
    }
    auto create = reinterpret_cast<PdCreatePrintPanelFactory_t>(dlsym(library.get(), sc_printPanelFactoryFunction));
    std::unique_ptr<PdPrintDialogPanelFactory> factory(
        create != nullptr ? create(sc_printPanelInterfaceVersion, BundleFolder(libraryPath).c_str()) : nullptr);
    if (!factory) {
        std::fprintf(stderr, "print_panel_host: %s has no panel factory of interface version %u\n",
                     libraryPath.c_str(), sc_printPanelInterfaceVersion);
        return 2;
    }

    PmPrintDialogCallback callback;
    callback.printSettings = &settings;
    callback.pageFormat = &pageFormat;
    callback.ppd = ppd;
    callback.printerId = queue;
    std::vector<std::unique_ptr<PdPrintDialogPanel>> panels =
        factory->PanelsForType(sc_printerModulePanelType, callback);
    if (panels.empty()) {
        std::fprintf(stderr, "print_panel_host: no panel for this queue\n");
        return 3;
    }

    bool cancelled = false;
    for (const std::unique_ptr<PdPrintDialogPanel>& panel : panels) {
        const PmPanelView* view = panel->PanelView();
        std::printf("panel: %s (%s)\n", panel->PanelName().c_str(), panel->PanelKind().c_str());
        panel->RestoreValues();
        panel->WillShow();
        if (view != nullptr)
            std::printf("view: [%s] %s | %s | %s\n", view->settingsButtonTitle.c_str(), view->copyRight.c_str(),
                        view->copyRight2.c_str(), view->versionString.c_str());
        const com_talmo_ovrx_qav770_129_summaryDict summary = panel->SummaryInfo();
        for (const std::string& key : summary.Keys()) {
            const std::string* value = summary.ObjectForKey(key);
            std::printf("summary: %s = %s\n", key.c_str(), value != nullptr ? value->c_str() : "");
        }
        panel->ClickedSettings();
        if (view != nullptr && !view->settingsStatus.empty())
            std::printf("settings: %s\n", view->settingsStatus.c_str());
        if (view != nullptr && view->settingsCancelled) {
            cancelled = true;
            break;
        }
        // As a print dialog saves them when the job is printed: after the settings dialog, so that
        // the printed options are those of the record the dialog left.
        panel->SaveValues();
    }
    if (cancelled) {
        std::printf("dialog: cancelled\n");
        panels.clear();
        return 5;
    }

    // Printing hands every text value to the print system as a job option.
    cups_option_t* options = nullptr;
    int count = 0;
    for (const auto& entry : settings.Values()) {
        if (const std::string* text = std::get_if<std::string>(&entry.second))
            count = cupsAddOption(entry.first.c_str(), text->c_str(), count, &options);
    }
    for (int index = 0; index < count; ++index)
        std::printf("option: %s=%s\n", options[index].name, options[index].value);
    int status = 0;
    if (queueForm) {
        const int job = PrintDocuments(queue, title, documents, count, options, copies);
        if (job > 0) {
            std::printf("job: %d\n", job);
        } else {
            std::fprintf(stderr, "print_panel_host: the job was not printed on %s: %s\n", queue.c_str(),
                         cupsLastErrorString());
            status = 4;
        }
    }
    cupsFreeOptions(count, options);
    panels.clear();
    return status;
}
