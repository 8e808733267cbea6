#include "ui/widgets/xml_resources.h"

#include "util/threading/critical_section.h"

#include <wx/filesys.h>
#include <wx/log.h>

namespace {
TL_STATIC_CRITICAL_SECTION(TlXmlResource);
}  // namespace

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
