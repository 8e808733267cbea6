#pragma once
// Guarded use of the global XML resource object, and the dialog's XRC handler for images.
//
// Layouts and images are loaded on demand from several dialogs; the global resource object keeps
// per-load state (the current file system, the handlers' node), so each load holds one process-wide
// recursive lock for its whole duration. Nested lockers on one thread are allowed.

#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include <memory>

class TlXmlResourcePriv;

class TlXmlResourceLocker {
public:
    // Takes the lock; the destructor releases it.
    TlXmlResourceLocker();
    ~TlXmlResourceLocker();
    TlXmlResourceLocker(const TlXmlResourceLocker&) = delete;
    TlXmlResourceLocker& operator=(const TlXmlResourceLocker&) = delete;

    // The global resource object (wxXmlResource::Get()).
    wxXmlResource* operator->() const;
    // Parses the part of a document handed to TlXmlResourceDeferParts that holds the top-level
    // object of that name, once, before a load asks for it by name; nothing for other names.
    void Prepare(const wxString& name) const;

private:
    std::unique_ptr<TlXmlResourcePriv> m_priv;
};

// A locker over the global resource object; keep it for the duration of one load.
TlXmlResourceLocker TlXmlResourceGet();

// Hands a layout document (bytes that live as long as the program) to the global resource object
// to be parsed one top-level object at a time, when a load first asks for that object through
// TlXmlResourceLocker::Prepare: parsing the whole of a large document and keeping its tree is a
// good part of a dialog's start and memory. Relative file names in a part resolve beside url, as
// they would in the whole document. Each top-level element is an object opened on a line
// "  <object ... name=...>" of its own; the objects are found as they are first asked for, and one
// without a name, or that does not parse alone, has the whole document parsed in its place then.
// False, with nothing handed over, when the document has no such object or no closing root tag:
// the caller loads it whole then.
bool TlXmlResourceDeferParts(const wxString& url, const char* bytes, std::size_t size);

// Creates "wxImage" objects: the object node's text names an image file, which is read through the
// loader's current file system, so a bare name resolves beside its XRC document (also in the memory
// file system). A missing or unreadable file gives the null image.
class wxImageXmlHandler : public wxXmlResourceHandler {
public:
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

    // The image named by the parameter's text; the empty parameter name means the object node's own
    // text.
    wxImage GetImage(const wxString& param);

private:
    wxDECLARE_DYNAMIC_CLASS(wxImageXmlHandler);
};

// The "wxImage" object of that name from the loaded XRC documents, loaded under the lock; the null
// image for a null name or when there is none.
wxImage TlLoadImage(const wchar_t* name);
