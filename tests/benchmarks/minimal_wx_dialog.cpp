// The least a wxWidgets program does before its window is seen: start the toolkit and show one
// frame. It writes the monotonic clock of its first paint to standard output and ends at once; the
// settings dialog's benchmark compares the settings dialog's start with this one.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

class MinimalFrameApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "frame", wxDefaultPosition, wxSize(756, 650));
        frame->Show();
        return true;
    }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && !m_painted) {
            m_painted = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("painted %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            _exit(0);  // the start is measured, not the end
        }
        return -1;
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new MinimalFrameApp);  // wxWidgets owns it
    return wxEntry(argc, argv);
}
