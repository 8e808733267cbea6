#include "ui/app/embedded_resources.h"

#include <wx/datetime.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include <map>
#include <memory>

namespace {

// The memory file handler the program registers: it serves the built-in files from where they lie
// in the program. The toolkit's store copies every file added to it onto the heap, which for the
// layout documents and pictures was a megabyte of every start. Files added to the toolkit's store
// are served as by any memory handler; the handler's end forgets the built-in files with that
// store's.
class BuiltInMemoryFSHandler : public wxMemoryFSHandler {
public:
    BuiltInMemoryFSHandler() { s_registered = this; }
    ~BuiltInMemoryFSHandler() override
    {
        if (s_registered == this)
            s_registered = nullptr;
    }
    BuiltInMemoryFSHandler(const BuiltInMemoryFSHandler&) = delete;
    BuiltInMemoryFSHandler& operator=(const BuiltInMemoryFSHandler&) = delete;

    // The handler registered by PdRegisterResourceFiles while it lives.
    static BuiltInMemoryFSHandler* Registered() { return s_registered; }

    // The first file of a name stays: the same name always comes with the same built-in bytes.
    void Add(const PdMemoryFile& file) { m_files.emplace(wxString(file.name), Served{file, wxDateTime::Now()}); }

    wxFSFile* OpenFile(wxFileSystem& files, const wxString& location) override
    {
        const auto found = m_files.find(GetRightLocation(location));
        if (found == m_files.end())
            return wxMemoryFSHandler::OpenFile(files, location);
        const PdMemoryFile& file = found->second.file;
        // The stream reads the bytes in place.
        return std::make_unique<wxFSFile>(std::make_unique<wxMemoryInputStream>(file.bytes, file.size).release(),
                                          location, wxString(file.mimeType), GetAnchor(location),
                                          found->second.added)
            .release();
    }

private:
    struct Served {
        PdMemoryFile file;  // its bytes, name and type live as long as the program
        wxDateTime added;
    };
    std::map<wxString, Served> m_files;
    static BuiltInMemoryFSHandler* s_registered;
};

BuiltInMemoryFSHandler* BuiltInMemoryFSHandler::s_registered = nullptr;

// The file system's list of handlers, which it keeps to its kind.
class Handlers : public wxFileSystem {
public:
    // The memory handler that answers first for a memory file, if it is ours.
    static BuiltInMemoryFSHandler* FirstMemoryHandlerIfBuiltIn()
    {
        for (wxList::compatibility_iterator node = m_Handlers.GetFirst(); node; node = node->GetNext()) {
            auto* handler = static_cast<wxFileSystemHandler*>(node->GetData());
            if (dynamic_cast<wxMemoryFSHandlerBase*>(handler) != nullptr)
                return handler == BuiltInMemoryFSHandler::Registered() ? BuiltInMemoryFSHandler::Registered() : nullptr;
        }
        return nullptr;
    }
};

}  // namespace

void PdRegisterResourceFiles(const PdMemoryFile* files, std::size_t count)
{
    if (count == 0)
        return;
    // Whether a memory file handler is registered shows only in whether a memory file opens.
    wxMemoryFSHandler::AddFile("XRC/dummy_file", wxString("dummy one"));
    std::unique_ptr<wxFSFile> probe(wxFileSystem().OpenFile("memory:XRC/dummy_file"));
    wxMemoryFSHandler::RemoveFile("XRC/dummy_file");
    if (!probe)
        wxFileSystem::AddHandler(std::make_unique<BuiltInMemoryFSHandler>().release());  // the file system owns it
    probe.reset();

    // Where another memory handler answers first, the files go to the toolkit's store, copied.
    BuiltInMemoryFSHandler* const builtIn = Handlers::FirstMemoryHandlerIfBuiltIn();
    for (std::size_t i = 0; i < count; ++i) {
        if (builtIn != nullptr)
            builtIn->Add(files[i]);
        else
            wxMemoryFSHandler::AddFileWithMimeType(files[i].name, files[i].bytes, files[i].size, files[i].mimeType);
    }
}

void PdRegisterResourceSet(const PdMemoryFile* files, std::size_t count)
{
    if (count == 0)
        return;
    PdRegisterResourceFiles(files, count);
    wxXmlResource::Get()->Load(wxString("memory:") + files[count - 1].name);
}

void InitDialogResources()
{
    PdRegisterResourceSet(gc_dialogResourceSet.files, gc_dialogResourceSet.count);
}

void InitExtraResources()
{
    PdRegisterResourceSet(gc_previewResourceSet.files, gc_previewResourceSet.count);
}
