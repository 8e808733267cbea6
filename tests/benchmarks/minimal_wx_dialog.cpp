// The least a wxWidgets dialog program does before its window can be used: start the toolkit and
// show one dialog of the settings dialog's size with a label and OK and Cancel. It reports the
// monotonic clock of its first paint, of its main loop's first idle time after it and the peak
// resident memory then, and ends at once; the settings dialog's benchmark compares the settings
// dialog's start with this one.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <unistd.h>

#include <cstdio>

// The program links nothing of the project's and has no include path of it: the header beside it.
#include "process_measures.h"

namespace {

class MinimalDialogApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* dialog = new wxDialog(nullptr, wxID_ANY, "dialog", wxDefaultPosition, wxSize(756, 650));
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(dialog, wxID_ANY, "A label"), 1, wxALL, 10);
        column->Add(dialog->CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
        dialog->SetSizer(column);
        dialog->Show();
        return true;
    }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && m_painted == 0) {
            m_painted = MonotonicNanoseconds();
        } else if (event.GetEventType() == wxEVT_IDLE && m_painted != 0) {
            const long long idle = MonotonicNanoseconds();
            const long peak = PeakResidentKilobytes();
            const OwnMemoryKilobytes own = OwnMemoryNow();
            std::printf("painted %lld idle %lld hwm %ld pss %ld dirty %ld\n", m_painted, idle, peak, own.proportional,
                        own.privateDirty);
            WriteMemoryMapsIfAsked("minimal");
            std::fflush(stdout);
            _exit(0);  // the start is measured, not the end
        }
        return -1;
    }

private:
    long long m_painted = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new MinimalDialogApp);  // wxWidgets owns it
    return wxEntry(argc, argv);
}
