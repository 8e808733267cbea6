#include "ui/widgets/xml_resources.h"

#include "util/threading/critical_section.h"

#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {
TL_STATIC_CRITICAL_SECTION(TlXmlResource);

struct DeferredPart {
    std::string name;
    std::string_view text;  // the object's element with its line end
    bool parsed = false;
};

// The document's top-level objects are found as they are first asked for, in document order: the
// start asks for the first few only, and a search over the whole text would read every page of it.
struct DeferredDocument {
    wxString url;
    std::string_view whole;
    std::string_view header;  // up to and with the line of the root element
    std::size_t scanned = 0;  // the line end before the first object not in `parts` yet
    std::size_t end = 0;      // the line end before the root element's closing tag
    std::vector<DeferredPart> parts;
    bool loadedWhole = false;
};

// Guarded by the resource lock.
std::vector<DeferredDocument>& Deferred()
{
    static std::vector<DeferredDocument> s_documents;
    return s_documents;
}

constexpr std::string_view sc_partStart = "\n  <object ";
constexpr std::string_view sc_documentEnd = "\n</resource>";

// The value of the name attribute in an element's opening tag, empty when it has none.
std::string NameInTag(std::string_view tag)
{
    const std::size_t close = tag.find('>');
    const std::string_view opening = tag.substr(0, close);
    const std::size_t at = opening.find(" name=\"");
    if (at == std::string_view::npos)
        return std::string();
    const std::size_t begin = at + 7;
    const std::size_t end = opening.find('"', begin);
    return end == std::string_view::npos ? std::string() : std::string(opening.substr(begin, end - begin));
}

// Parses text as one document and adds it to the global resource object under the name given.
bool LoadText(const std::string& text, const wxString& name)
{
    wxMemoryInputStream stream(text.data(), text.size());
    auto document = std::make_unique<wxXmlDocument>();
    if (!document->Load(stream) || document->GetRoot() == nullptr)
        return false;
    return wxXmlResource::Get()->LoadDocument(document.release(), name);  // the resources own it
}

// In place of its parts: the whole document, once, for a part that has no name or does not parse
// alone.
void LoadWhole(DeferredDocument& document)
{
    document.loadedWhole = true;
    LoadText(std::string(document.whole), document.url);
}

// The part of that name, looked for among those found so far and then further on in the document;
// null when the document has none or turned out not to be divisible (it is loaded whole then).
DeferredPart* FindPart(DeferredDocument& document, const std::string& name)
{
    if (document.loadedWhole)
        return nullptr;
    for (DeferredPart& part : document.parts) {
        if (part.name == name)
            return &part;
    }
    while (document.scanned < document.end) {
        const std::size_t at = document.scanned;
        const std::size_t next = std::min(document.whole.find(sc_partStart, at + 1), document.end);
        DeferredPart part{NameInTag(document.whole.substr(at + 1, next - at)),
                          document.whole.substr(at + 1, next - at), false};
        if (part.name.empty()) {
            wxLogDebug("a top-level object of %s has no name", document.url);
            LoadWhole(document);
            return nullptr;
        }
        document.scanned = next;
        document.parts.push_back(std::move(part));
        if (document.parts.back().name == name)
            return &document.parts.back();
    }
    return nullptr;
}
}  // namespace

bool TlXmlResourceDeferParts(const wxString& url, const char* bytes, std::size_t size)
{
    if (bytes == nullptr || size == 0)
        return false;
    const std::string_view whole(bytes, size);
    const std::size_t end = whole.rfind(sc_documentEnd);
    const std::size_t first = whole.find(sc_partStart);
    if (end == std::string_view::npos || first == std::string_view::npos || first > end)
        return false;
    DeferredDocument document{url, whole, whole.substr(0, first + 1), first, end, {}, false};
    const TlXmlResourceLocker lock;
    Deferred().push_back(std::move(document));
    return true;
}

void TlXmlResourceLocker::Prepare(const wxString& name) const
{
    const std::string wanted = name.utf8_string();
    for (DeferredDocument& document : Deferred()) {
        DeferredPart* part = FindPart(document, wanted);
        if (part == nullptr || part->parsed)
            continue;
        part->parsed = true;
        std::string text(document.header);
        text.append(part->text).append("</resource>\n");
        // The record's name keeps the document's folder, where the part's pictures are found.
        if (LoadText(text, document.url + "#" + name))
            continue;
        wxLogDebug("the layout part %s does not parse alone", name);
        LoadWhole(document);
        return;
    }
}

class TlXmlResourcePriv {
public:
    TlXmlResourcePriv() : m_locker(std::make_unique<TlCriticalSectionLocker>(s_csTlXmlResource)) {}

private:
    std::unique_ptr<TlCriticalSectionLocker> m_locker;
};

TlXmlResourceLocker::TlXmlResourceLocker() : m_priv(std::make_unique<TlXmlResourcePriv>()) {}

TlXmlResourceLocker::~TlXmlResourceLocker() = default;

wxXmlResource* TlXmlResourceLocker::operator->() const
{
    return wxXmlResource::Get();
}

TlXmlResourceLocker TlXmlResourceGet()
{
    return TlXmlResourceLocker();
}

wxIMPLEMENT_DYNAMIC_CLASS(wxImageXmlHandler, wxXmlResourceHandler);

bool wxImageXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "wxImage");
}

wxObject* wxImageXmlHandler::DoCreateResource()
{
    return new wxImage(GetImage(wxString()));  // the loader's caller owns the object
}

wxImage wxImageXmlHandler::GetImage(const wxString& param)
{
    const wxString fileName = param.empty() ? GetNodeContent(m_node) : GetParamValue(param);
    if (fileName.empty())
        return wxImage();
    std::unique_ptr<wxFSFile> file(GetCurFileSystem().OpenFile(fileName, wxFS_READ | wxFS_SEEKABLE));
    if (!file || file->GetStream() == nullptr)
        return wxImage();
    // An unreadable image is the null image, not an error shown to the user.
    const wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY))
        return wxImage();
    return image;
}

wxImage TlLoadImage(const wchar_t* name)
{
    if (name == nullptr)
        return wxImage();
    const TlXmlResourceLocker resources = TlXmlResourceGet();
    std::unique_ptr<wxObject> object(resources->LoadObject(nullptr, wxString(name), "wxImage"));
    const auto* image = dynamic_cast<const wxImage*>(object.get());
    return image != nullptr ? *image : wxImage();
}
