#pragma once
// A panel made from its layout object in parts, so that no single part keeps the user waiting for
// long: native widgets are what a panel costs on GTK. The first part is the panel with its rows,
// groups and notebook pages as empty windows where a whole load would leave more than a part's
// share of widgets; each later part fills some of those windows (in the document's order, a window
// before the ones it holds) with what the layout puts there.
//
// Making a part leaves the keyboard where it was: the toolkit's notebook takes it for the page it
// selects, a page of the hidden panel.
//
// Until the last part is made the panel is an outline that nothing may bind to or look into; the
// main dialog keeps it to itself (a row without panel yet) and finishes it at once when anything
// needs the panel. Finished, the panel is what a load of the whole object at once gives: the same
// windows with the same parents, siblings in the same order, sized and laid out the same.

#include <cstddef>
#include <memory>
#include <vector>

#include <wx/string.h>

class wxPanel;
class wxWindow;
class wxXmlNode;

class PdPanelMaking {
public:
    // The widgets one part makes at most, where the layout lets a part be that small.
    static constexpr int sc_widgetsPerPart = 32;

    // Loads the layout object `name` into `panel` (a panel not created yet) under `parent`, leaving
    // out what later parts make. Whether it loaded tells Loaded(); a panel that did not load is not
    // created, as after a failed load of the whole object.
    PdPanelMaking(wxPanel& panel, wxWindow* parent, const wxString& name);
    ~PdPanelMaking();
    PdPanelMaking(const PdPanelMaking&) = delete;
    PdPanelMaking& operator=(const PdPanelMaking&) = delete;

    bool Loaded() const { return m_loaded; }
    // The panel is made in parts as planned (not whole at once, nor made whole again because the
    // windows made were not the ones the layout describes).
    bool IsInParts() const { return m_inParts; }
    // The windows made were not the ones the layout describes, so the panel was made whole again.
    bool IsRemade() const { return m_remade; }
    // True while parts remain to be made.
    bool HasPartsToMake() const;
    // Makes the next part; nothing when none remains.
    void MakeNextPart();
    // Makes every remaining part and lays the panel out as a load at once would have; the panel is
    // whole then. Nothing more to do for a panel that was loaded whole.
    void Finish();

private:
    static constexpr std::size_t sc_none = static_cast<std::size_t>(-1);

    // A window whose contents a later part makes.
    struct Container {
        std::size_t holder = sc_none;      // the container whose part makes this window; none: the outline
        std::vector<std::size_t> path;     // child indices from the holder's window (or the panel) down
        std::unique_ptr<wxXmlNode> node;   // a copy of its object, without what later parts make
        wxWindow* window = nullptr;        // once its holder is made
        bool holdsContainers = false;      // later parts fill windows it holds
        bool fits = true;                  // its layout gives it no size: its sizer fits it
        int widgets = 0;                   // what filling it makes
    };

    // Finds the windows of the containers the holder's part made; false when the windows made are
    // not the ones the layout describes.
    bool FindWindows(std::size_t holder, const wxXmlNode& holderNode, wxWindow& holderWindow);
    void Fill(std::size_t index);
    // The whole object made again into the panel, when the outline is not what was planned.
    void MakeWholeAgain();

    wxPanel& m_panel;
    wxString m_name;
    bool m_loaded = false;
    bool m_inParts = false;
    bool m_remade = false;
    bool m_laidOut = false;
    bool m_panelFits = true;
    wxString m_path;  // where the layout's relative file names resolve
    std::vector<Container> m_containers;  // in the document's order
    std::vector<std::size_t> m_partEnds;  // each part fills the containers up to its end
    std::size_t m_nextPart = 0;
    std::size_t m_nextContainer = 0;
};
