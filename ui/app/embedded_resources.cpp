#include "ui/app/embedded_resources.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <memory>

void PdRegisterResourceFiles(const PdMemoryFile* files, std::size_t count)
{
    if (count == 0)
        return;
    // Whether a memory file handler is registered shows only in whether a memory file opens.
    wxMemoryFSHandler::AddFile("XRC/dummy_file", wxString("dummy one"));
    std::unique_ptr<wxFSFile> probe(wxFileSystem().OpenFile("memory:XRC/dummy_file"));
    wxMemoryFSHandler::RemoveFile("XRC/dummy_file");
    if (!probe)
        wxFileSystem::AddHandler(std::make_unique<wxMemoryFSHandler>().release());  // the file system owns it
    probe.reset();

    for (std::size_t i = 0; i < count; ++i)
        wxMemoryFSHandler::AddFileWithMimeType(files[i].name, files[i].bytes, files[i].size, files[i].mimeType);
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
