#pragma once
// What the tests of the embedded resources share: the memory file-system handlers registered, and
// the problems wxWidgets logs while a resource loads.

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>

#include <string>
#include <vector>

// The file system's own list of handlers, read through its protected member.
class RegisteredHandlers : public wxFileSystem {
public:
    static std::vector<wxFileSystemHandler*> MemoryHandlers()
    {
        std::vector<wxFileSystemHandler*> found;
        for (wxList::compatibility_iterator node = m_Handlers.GetFirst(); node; node = node->GetNext()) {
            auto* handler = static_cast<wxFileSystemHandler*>(node->GetData());
            if (dynamic_cast<wxMemoryFSHandlerBase*>(handler) != nullptr)
                found.push_back(handler);
        }
        return found;
    }
};

// Every warning and error logged while it lives.
class LoggedProblems : public wxLog {
public:
    LoggedProblems() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LoggedProblems() override { wxLog::SetActiveTarget(m_previous); }
    std::string texts;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override
    {
        if (level <= wxLOG_Warning)
            texts += message.utf8_string() + "\n";
    }

private:
    wxLog* m_previous;
};
