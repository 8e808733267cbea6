// A desktop program printing on a queue of the installed driver as GTK's print dialog would have it
// print: GTK's print operation with print settings that name the queue and carry the dialog's
// choices, through GTK's own CUPS backend to a print scheduler of the test's own, the installed
// filter and the print system's socket backend, to a printer on a loopback port. The ticket in
// front of the job is what the printer gets of the user's choices.
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/installed_queues.h"
#include "tests/support/loopback_printer.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/program_run.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char sc_queue[] = "X7700";

class DesktopClient : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!s_printer.Start(s_problem))
            return;
        s_scheduler = std::make_unique<PdPrivateCupsd>();
        PdPrivateCupsd::Setup setup = PdInstalledDriverSetup();
        // GTK hands the print system PDF or PostScript, whichever the queue takes.
        setup.systemFilters = {"pstops", "pdftopdf", "pdftops", "gziptoany"};
        if (!s_scheduler->Start(setup, s_problem)) {
            s_problem = "the print scheduler did not start: " + s_problem;
            return;
        }
        PdAddInstalledQueues(*s_scheduler, {{sc_queue, s_printer.DeviceUri()}}, s_problem);
    }
    static void TearDownTestSuite()
    {
        s_scheduler.reset();
        s_printer.Stop();
    }

    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        ASSERT_TRUE(s_problem.empty()) << s_problem;
    }

    static PdLoopbackPrinter s_printer;
    static std::unique_ptr<PdPrivateCupsd> s_scheduler;
    static std::string s_problem;
};

PdLoopbackPrinter DesktopClient::s_printer;
std::unique_ptr<PdPrivateCupsd> DesktopClient::s_scheduler;
std::string DesktopClient::s_problem;

// One page with a line of text, as an application draws it.
void DrawPage(GtkPrintOperation*, GtkPrintContext* context, gint, gpointer)
{
    cairo_t* cairo = gtk_print_context_get_cairo_context(context);
    cairo_move_to(cairo, 72, 72);
    cairo_set_font_size(cairo, 18);
    cairo_show_text(cairo, "Printed through GTK");
}

}  // namespace

// One-sided, a staple by the PPD's keyword, two copies, A5: as the dialog's choices.
TEST_F(DesktopClient, GtksPrintOperationPrintsWithTheDialogsChoices)
{
    // GTK's CUPS backend asks the print system the printing library names.
    const std::string server = s_scheduler->Server();
    setenv("CUPS_SERVER", server.c_str(), 1);
    const PdScopedCupsServer scoped(server);

    GtkPrintSettings* settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, sc_queue);
    gtk_print_settings_set_n_copies(settings, 2);
    gtk_print_settings_set_duplex(settings, GTK_PRINT_DUPLEX_SIMPLEX);
    // What the dialog's option widgets store for the PPD's options: its two-sided choice under the
    // print system's duplex option, and the driver's own staple option by its keyword.
    gtk_print_settings_set(settings, "cups-Duplex", "None");
    gtk_print_settings_set(settings, "cups-QXStaple", "1Staple(Left)");
    GtkPageSetup* pageSetup = gtk_page_setup_new();
    GtkPaperSize* a5 = gtk_paper_size_new(GTK_PAPER_NAME_A5);
    gtk_page_setup_set_paper_size(pageSetup, a5);
    gtk_paper_size_free(a5);

    GtkPrintOperation* operation = gtk_print_operation_new();
    gtk_print_operation_set_print_settings(operation, settings);
    gtk_print_operation_set_default_page_setup(operation, pageSetup);
    gtk_print_operation_set_n_pages(operation, 1);
    gtk_print_operation_set_job_name(operation, "Desktop client");
    g_signal_connect(operation, "draw-page", G_CALLBACK(DrawPage), nullptr);
    GError* error = nullptr;
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_PRINT, nullptr, &error);
    const std::string message = error != nullptr ? error->message : "";
    if (error != nullptr)
        g_error_free(error);
    g_object_unref(operation);
    g_object_unref(pageSetup);
    g_object_unref(settings);
    unsetenv("CUPS_SERVER");
    ASSERT_EQ(result, GTK_PRINT_OPERATION_RESULT_APPLY) << message;

    std::string job;
    ASSERT_TRUE(s_printer.WaitForJob(0, std::chrono::seconds(90), job)) << s_scheduler->Log();
    ASSERT_EQ(job.rfind("\x1b%-12345X@PJL\n", 0), 0u) << job.substr(0, 200);
    const std::string::size_type enter = job.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n");
    ASSERT_NE(enter, std::string::npos);
    const std::string ticket = job.substr(0, enter);
    EXPECT_NE(ticket.find("@PJL SET JOBNAME=\"Desktop client\"\r\n"), std::string::npos) << ticket;
    // The dialog's choices in the ticket: one-sided (the driver's default is two-sided), the staple.
    for (const char* line : {"@PJL SET DUPLEX=OFF\r\n", "@PJL SET FINISH=LEFT1POINT\r\n"})
        EXPECT_NE(ticket.find(line), std::string::npos) << line << ticket;
    // The page size reaches the PostScript the printer reads.
    EXPECT_NE(job.find("<</PageSize [420 595]>> setpagedevice"), std::string::npos);
    // Two copies, collated by the printer as the dialog asks for them: the ticket asks for both
    // sets, each finished, and the data holds the page once.
    EXPECT_NE(ticket.find("@PJL SET QTY=2\r\n"), std::string::npos) << ticket;
    EXPECT_EQ(ticket.find("@PJL SET COPIES="), std::string::npos) << ticket;
    std::size_t pages = 0;
    for (std::string::size_type at = job.find("\n%%Page: ", enter); at != std::string::npos;
         at = job.find("\n%%Page: ", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u);
    EXPECT_EQ(job.find("/NumCopies 2"), std::string::npos);
}

namespace {

// Every label under a widget, containers and notebook pages included.
void CollectLabels(GtkWidget* widget, std::vector<std::string>& labels)
{
    if (GTK_IS_LABEL(widget)) {
        const char* text = gtk_label_get_text(GTK_LABEL(widget));
        if (text != nullptr && text[0] != '\0')
            labels.emplace_back(text);
    }
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr; child = child->next)
            CollectLabels(GTK_WIDGET(child->data), labels);
        g_list_free(children);
    }
}

bool HasLabel(const std::vector<std::string>& labels, const std::string& text)
{
    return std::find(labels.begin(), labels.end(), text) != labels.end();
}

}  // namespace

// GTK's print dialog for the queue shows one control for each setting: its own controls for the
// sides, the paper type, source and output tray (the PPD's options of the print system's names),
// its own collation, and no control of the driver's for the same setting beside them.
TEST_F(DesktopClient, GtksDialogShowsOneControlForEachSetting)
{
    const std::string server = s_scheduler->Server();
    setenv("CUPS_SERVER", server.c_str(), 1);
    const PdScopedCupsServer scoped(server);
    GtkPrintSettings* settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, sc_queue);
    GtkWidget* dialog = gtk_print_unix_dialog_new("Print", nullptr);
    gtk_print_unix_dialog_set_settings(GTK_PRINT_UNIX_DIALOG(dialog), settings);
    g_object_unref(settings);
    gtk_widget_show(dialog);

    // The dialog lists the queue once the print system answered, then reads its PPD into controls:
    // the driver's staple option is among them when it has.
    std::vector<std::string> labels;
    const bool shown = RunUntil(
        [&] {
            labels.clear();
            CollectLabels(dialog, labels);
            GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(dialog));
            return printer != nullptr && std::string(gtk_printer_get_name(printer)) == sc_queue &&
                   HasLabel(labels, "Staple:");
        },
        std::chrono::seconds(60));
    gtk_widget_destroy(dialog);
    unsetenv("CUPS_SERVER");
    std::string all;
    for (const std::string& label : labels)
        all += label + "|";
    ASSERT_TRUE(shown) << all;

    // GTK's own controls for what the print system's options carry.
    for (const char* control : {"Two-sided:", "Paper type:", "Paper source:", "Output tray:"})
        EXPECT_TRUE(HasLabel(labels, control)) << control << " in " << all;
    // None of the driver's options for the same settings, and no collation besides GTK's own.
    for (const char* twin : {"2-Sided:", "(Paper) Type:", "Sort/Group:", "Paper Tray:"})
        EXPECT_FALSE(HasLabel(labels, twin)) << twin << " in " << all;
    // Every option of the PPD shown once.
    std::map<std::string, int> options;
    for (const std::string& label : labels) {
        if (!label.empty() && label.back() == ':')
            ++options[label];
    }
    for (const auto& [label, count] : options)
        EXPECT_EQ(count, 1) << label << " in " << all;
}
