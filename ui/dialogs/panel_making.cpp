#include "ui/dialogs/panel_making.h"

#include <set>
#include <utility>

#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/weakref.h>
#include <wx/window.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "ui/widgets/xml_resources.h"

namespace {

// Makes objects from nodes of the loaded layouts with the global resource object's handlers, the
// way a handler makes the objects its own object holds.
class NodeMaker final : public wxXmlResourceHandler {
public:
    NodeMaker()
    {
        SetImpl(new wxXmlResourceHandlerImpl(this));
        SetParentResource(wxXmlResource::Get());
    }
    wxObject* DoCreateResource() override { return nullptr; }
    bool CanHandle(wxXmlNode* /*node*/) override { return false; }

    void Make(wxXmlNode* node, wxWindow* parent) { CreateResFromNode(node, parent); }
    wxString Path() { return GetCurFileSystem().GetPath(); }
    void ChangePath(const wxString& path) { GetCurFileSystem().ChangePathTo(path, true); }
};

// The toolkit's notebook gives the keyboard to each page it selects as the layout adds it, and the
// panel being made is hidden: the keyboard would leave the window the user is in for a window no one
// sees, and every key after it would go there, Escape and Enter included. It goes back where it was;
// with the keyboard nowhere before, to the window the panel is made in.
class KeyboardKeeper {
public:
    KeyboardKeeper(const wxPanel& panel, wxWindow* parent) : m_panel(panel), m_parent(parent), m_focus(wxWindow::FindFocus()) {}
    ~KeyboardKeeper()
    {
        const wxWindow* now = wxWindow::FindFocus();
        if (now == m_focus.get() || !Within(now))
            return;
        if (m_focus)
            m_focus->SetFocus();
        else if (m_parent)
            m_parent->SetFocus();
    }
    KeyboardKeeper(const KeyboardKeeper&) = delete;
    KeyboardKeeper& operator=(const KeyboardKeeper&) = delete;

private:
    bool Within(const wxWindow* window) const
    {
        for (; window != nullptr; window = window->GetParent())
            if (window == &m_panel)
                return true;
        return false;
    }

    const wxPanel& m_panel;
    wxWeakRef<wxWindow> m_parent;
    wxWeakRef<wxWindow> m_focus;
};

bool IsObject(const wxXmlNode* node)
{
    return node->GetType() == wxXML_ELEMENT_NODE && (node->GetName() == "object" || node->GetName() == "object_ref");
}

bool HasElement(const wxXmlNode* node, const char* name)
{
    for (const wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return true;
    return false;
}

std::vector<wxXmlNode*> ChildObjects(const wxXmlNode* node)
{
    std::vector<wxXmlNode*> objects;
    for (wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
        if (IsObject(child))
            objects.push_back(child);
    return objects;
}

wxString ClassOf(const wxXmlNode* node)
{
    return node->GetAttribute("class");
}

bool IsSizer(const wxString& objectClass)
{
    return objectClass == "wxBoxSizer" || objectClass == "wxGridSizer" || objectClass == "wxFlexGridSizer" ||
           objectClass == "wxGridBagSizer" || objectClass == "wxWrapSizer" || objectClass == "wxStdDialogButtonSizer";
}

// Objects that stand between a window and the windows it holds without being windows themselves.
bool IsItem(const wxString& objectClass)
{
    return objectClass == "sizeritem" || objectClass == "notebookpage" || objectClass == "button";
}

// Windows whose contents the layout gives as child objects that their handler makes into them.
bool IsContainer(const wxString& objectClass)
{
    return objectClass == "wxPanel" || objectClass == "wxScrolledWindow";
}

// Windows made with the windows they hold, which a part may pass through: a notebook with its
// pages and a group box (a static box sizer's box, the parent of what the sizer holds).
bool IsPassedThrough(const wxString& objectClass)
{
    return objectClass == "wxNotebook" || objectClass == "wxStaticBoxSizer";
}

void CollectWindows(wxXmlNode* node, std::vector<wxXmlNode*>& windows)
{
    const wxString objectClass = ClassOf(node);
    if (objectClass == "spacer")
        return;
    if (IsItem(objectClass) || IsSizer(objectClass)) {
        for (wxXmlNode* child : ChildObjects(node))
            CollectWindows(child, windows);
        return;
    }
    windows.push_back(node);  // a window, or a static box sizer for its box
}

// The objects that make the windows of which the owner's window is the parent, in the order they
// are made: what its sizers hold, its pages; a static box sizer stands for its box.
std::vector<wxXmlNode*> WindowChildren(const wxXmlNode* owner)
{
    std::vector<wxXmlNode*> windows;
    for (wxXmlNode* child : ChildObjects(owner))
        CollectWindows(child, windows);
    return windows;
}

// The windows an object's contents make.
int Widgets(const wxXmlNode* node)
{
    int count = 0;
    for (const wxXmlNode* child : ChildObjects(node)) {
        const wxString objectClass = ClassOf(child);
        if (!IsItem(objectClass) && !IsSizer(objectClass) && objectClass != "spacer")
            ++count;
        count += Widgets(child);
    }
    return count;
}

// The window the object made, as far as the window tells.
bool Matches(const wxXmlNode* node, const wxWindow* window)
{
    if (ClassOf(node) == "wxStaticBoxSizer" && dynamic_cast<const wxStaticBox*>(window) == nullptr)
        return false;
    if (IsContainer(ClassOf(node)) && dynamic_cast<const wxPanel*>(window) == nullptr)
        return false;
    return window->GetName() == node->GetAttribute("name", "-1");
}

// The panel's object in the loaded layouts; null when there is none or it is not a panel.
wxXmlNode* PanelNode(const TlXmlResourceLocker& resources, const wxString& name)
{
    // The tree is the resource object's; the outline's load changes it only for its own time, under
    // the lock, and restores it.
    auto* node = const_cast<wxXmlNode*>(resources->GetResourceNode(name));
    return node != nullptr && ClassOf(node) == "wxPanel" ? node : nullptr;
}

void RemoveObjects(wxXmlNode& node)
{
    for (wxXmlNode* object : ChildObjects(&node)) {
        node.RemoveChild(object);
        delete object;
    }
}

// In a copy of `original`, the contents of the containers that parts of their own make.
void StripDeferred(const wxXmlNode& original, wxXmlNode& copy, const std::set<const wxXmlNode*>& deferred)
{
    const wxXmlNode* from = original.GetChildren();
    wxXmlNode* to = copy.GetChildren();
    for (; from != nullptr && to != nullptr; from = from->GetNext(), to = to->GetNext()) {
        if (deferred.count(from) != 0)
            RemoveObjects(*to);
        else
            StripDeferred(*from, *to, deferred);
    }
}

// Takes the child objects of windows out of the tree, and puts them back where they were when it
// goes.
class DetachedContents {
public:
    DetachedContents() = default;
    DetachedContents(const DetachedContents&) = delete;
    DetachedContents& operator=(const DetachedContents&) = delete;
    ~DetachedContents()
    {
        for (auto it = m_taken.rbegin(); it != m_taken.rend(); ++it)
            it->parent->InsertChildAfter(it->node, it->before);
    }

    void Take(wxXmlNode* window)
    {
        for (wxXmlNode* object : ChildObjects(window)) {
            wxXmlNode* before = nullptr;
            for (wxXmlNode* child = window->GetChildren(); child != nullptr && child != object; child = child->GetNext())
                before = child;
            if (window->RemoveChild(object))
                m_taken.push_back({window, object, before});
        }
    }

private:
    struct Taken {
        wxXmlNode* parent;
        wxXmlNode* node;
        wxXmlNode* before;  // null: it was the first child
    };
    std::vector<Taken> m_taken;
};

// A wrap sizer among the container's own contents (not inside the containers it holds). Its lines
// depend on the widths it was laid out at before, so what holds one is made whole: an outline laid
// out without the contents of its rows would leave it other lines.
bool HoldsWrapSizer(const wxXmlNode* container)
{
    for (const wxXmlNode* child : ChildObjects(container)) {
        const wxString objectClass = ClassOf(child);
        if (objectClass == "wxWrapSizer")
            return true;
        if (!IsContainer(objectClass) && HoldsWrapSizer(child))
            return true;
    }
    return false;
}

// The containers whose contents later parts make, in the document's order: where a container's
// whole contents are more than a part's share, every container it holds (through sizers, group
// boxes and notebook pages) gets a part of its own, and so on down.
struct Plan {
    struct Entry {
        wxXmlNode* node;
        std::size_t holder;
        std::vector<std::size_t> path;
    };
    std::vector<Entry> entries;

    void Split(wxXmlNode* container, std::size_t holder)
    {
        if (Widgets(container) <= PdPanelMaking::sc_widgetsPerPart || HoldsWrapSizer(container))
            return;
        Walk(container, holder, {});
    }

    void Walk(wxXmlNode* owner, std::size_t holder, const std::vector<std::size_t>& path)
    {
        const std::vector<wxXmlNode*> windows = WindowChildren(owner);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            std::vector<std::size_t> at = path;
            at.push_back(i);
            const wxString objectClass = ClassOf(windows[i]);
            if (IsContainer(objectClass) && !ChildObjects(windows[i]).empty()) {
                entries.push_back({windows[i], holder, at});
                Split(windows[i], entries.size() - 1);
            } else if (IsPassedThrough(objectClass)) {
                Walk(windows[i], holder, at);
            }
        }
    }
};

}  // namespace

PdPanelMaking::PdPanelMaking(wxPanel& panel, wxWindow* parent, const wxString& name) : m_panel(panel), m_name(name)
{
    const KeyboardKeeper keyboard(panel, parent);
    TlXmlResourceLocker resources = TlXmlResourceGet();
    resources.Prepare(name);
    wxXmlNode* node = PanelNode(resources, name);
    Plan plan;
    if (node != nullptr) {
        m_panelFits = !HasElement(node, "size");
        plan.Split(node, sc_none);
    }
    std::set<const wxXmlNode*> deferred;
    for (const Plan::Entry& entry : plan.entries)
        deferred.insert(entry.node);
    for (const Plan::Entry& entry : plan.entries) {
        Container container;
        container.holder = entry.holder;
        container.path = entry.path;
        container.node = std::make_unique<wxXmlNode>(*entry.node);
        StripDeferred(*entry.node, *container.node, deferred);
        container.fits = !HasElement(entry.node, "size");
        container.widgets = Widgets(container.node.get());
        if (entry.holder != sc_none)
            m_containers[entry.holder].holdsContainers = true;
        m_containers.push_back(std::move(container));
    }
    {
        DetachedContents detached;
        for (const Plan::Entry& entry : plan.entries)
            detached.Take(entry.node);
        m_loaded = resources->LoadPanel(&panel, parent, name);
    }
    m_path = NodeMaker().Path();
    if (!m_loaded) {
        m_containers.clear();
        return;
    }
    if (m_containers.empty())
        return;
    if (!FindWindows(sc_none, *node, m_panel)) {
        MakeWholeAgain();
        return;
    }
    m_inParts = true;
    // Parts of about the same size: as many containers in document order as fit one part's share.
    int widgets = 0;
    for (std::size_t i = 0; i < m_containers.size(); ++i) {
        if (widgets > 0 && widgets + m_containers[i].widgets > sc_widgetsPerPart) {
            m_partEnds.push_back(i);
            widgets = 0;
        }
        widgets += m_containers[i].widgets;
    }
    m_partEnds.push_back(m_containers.size());
}

PdPanelMaking::~PdPanelMaking() = default;

bool PdPanelMaking::FindWindows(std::size_t holder, const wxXmlNode& holderNode, wxWindow& holderWindow)
{
    for (Container& container : m_containers) {
        if (container.holder != holder)
            continue;
        const wxXmlNode* node = &holderNode;
        wxWindow* window = &holderWindow;
        for (const std::size_t at : container.path) {
            const std::vector<wxXmlNode*> nodes = WindowChildren(node);
            const std::vector<wxWindow*> windows(window->GetChildren().begin(), window->GetChildren().end());
            if (nodes.size() != windows.size() || at >= nodes.size())
                return false;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (!Matches(nodes[i], windows[i]))
                    return false;
            node = nodes[at];
            window = windows[at];
        }
        container.window = window;
    }
    return true;
}

bool PdPanelMaking::HasPartsToMake() const
{
    return m_nextPart < m_partEnds.size();
}

void PdPanelMaking::Fill(std::size_t index)
{
    Container& container = m_containers[index];
    if (container.window == nullptr || container.node == nullptr)
        return;
    {
        TlXmlResourceLocker resources = TlXmlResourceGet();
        NodeMaker maker;
        maker.ChangePath(m_path);
        // As the container's handler makes them: each child object with the container as its parent,
        // a sizer becoming the container's own and fitting it.
        for (wxXmlNode* object : ChildObjects(container.node.get()))
            maker.Make(object, container.window);
    }
    // Every window up to the panel measured its size without these contents.
    container.window->InvalidateBestSize();
    if (container.holdsContainers && !FindWindows(index, *container.node, *container.window)) {
        MakeWholeAgain();
        return;
    }
    container.node.reset();
}

void PdPanelMaking::MakeNextPart()
{
    if (!HasPartsToMake())
        return;
    const KeyboardKeeper keyboard(m_panel, m_panel.GetParent());
    const std::size_t end = m_partEnds[m_nextPart++];
    while (m_nextContainer < end && m_nextContainer < m_containers.size())
        Fill(m_nextContainer++);
}

void PdPanelMaking::Finish()
{
    while (HasPartsToMake())
        MakeNextPart();
    if (m_laidOut || m_containers.empty())
        return;
    m_laidOut = true;
    // What the sizers of the windows that hold containers did when they were made, now that they
    // hold everything: each after the windows it holds, the panel last.
    const auto fit = [](wxWindow& window, bool fits) {
        wxSizer* sizer = window.GetSizer();
        if (sizer == nullptr)
            return;
        if (fits) {
            if (dynamic_cast<wxScrolledWindow*>(&window) != nullptr)
                sizer->FitInside(&window);
            else
                sizer->Fit(&window);
        }
        window.Layout();
    };
    for (auto it = m_containers.rbegin(); it != m_containers.rend(); ++it)
        if (it->holdsContainers && it->window != nullptr)
            fit(*it->window, it->fits);
    fit(m_panel, m_panelFits);
}

void PdPanelMaking::MakeWholeAgain()
{
    const KeyboardKeeper keyboard(m_panel, m_panel.GetParent());
    wxLogDebug("the layout object %s did not make the windows planned; made whole", m_name);
    m_inParts = false;
    m_remade = true;
    m_containers.clear();
    m_partEnds.clear();
    m_nextPart = 0;
    m_nextContainer = 0;
    m_panel.DestroyChildren();
    m_panel.SetSizer(nullptr);
    TlXmlResourceLocker resources = TlXmlResourceGet();
    wxXmlNode* node = PanelNode(resources, m_name);
    if (node == nullptr)
        return;
    NodeMaker maker;
    maker.ChangePath(m_path);
    for (wxXmlNode* object : ChildObjects(node))
        maker.Make(object, &m_panel);
}
