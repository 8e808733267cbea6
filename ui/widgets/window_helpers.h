#pragma once
// Window helpers the controls and panels share: search by name and class, mapping positions, the
// keyboard focus, sizers shown and enabled as a whole, fonts, and "verified" setters that change a
// window only when the value differs (so no needless refresh or event follows).

#include <wx/control.h>
#include <wx/gdicmn.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include <list>
#include <vector>

// The root itself when its name matches (and its class, when one is given); without a class, the
// toolkit's name search below the root; else the first hit in its children, depth first. Null for a
// null root or no hit.
wxWindow* TlFindWindowByNameAndClass(const wxString& name, const wxWindow* root, wxClassInfo* classInfo);
// Appends every descendant of the root (not the root) of the class, each before its own children.
void TlGetAllSpecificChildren(wxWindow* root, wxClassInfo* classInfo, std::list<wxWindow*>& children);
// The window with the keyboard focus when it is of the class and below the root, else null.
wxWindow* TlGetFocussedChildCtrl(wxWindow* root, wxClassInfo* classInfo);
// The window is the ancestor or lies below it; false when either is null.
bool TlIsChild(const wxWindow* ancestor, const wxWindow* window);

// The window's position in its parent taken to the screen, then to the target's client area when a
// target is given; (0, 0) without window or parent.
wxPoint TlMapWindowPosition(const wxWindow* window, const wxWindow* target);
// The window's client rectangle with its origin taken likewise; the empty rectangle without window.
wxRect TlMapClientRect(const wxWindow* window, const wxWindow* target);

// Takes the keyboard focus away from the control; null does nothing.
void TlRemoveKeyboardFocus(wxControl* control);

// Lays out the window and the sizer holding it and that sizer's window (a scrolled one over its
// content's new size, so that a row shown there can be scrolled to); when that window's content
// became taller than the window, also the nearest window around it that gives it the room (a
// scrolled one or the top-level window), so that no row below is left without height. False for
// null or a window no sizer holds.
bool TlUpdateContainingSizer(wxWindow* window);
// The same once the event being handled is done (a window may not be laid out from inside its own
// size event): every window asked for until then is laid out once, then each sizer holding one of
// them once, then each of those sizers' windows once, then each window around them that has to make
// room once, so that many labels of one panel changing in one round of size events lay the panel
// out once. A window destroyed meanwhile is left out; null
// does nothing. Without an application the layout is done at once.
void TlUpdateContainingSizerLater(wxWindow* window);
// Lays out windows that hold sizers whose content changed, as the two above do with the sizer's
// window: each over its client area (a scrolled one over its content's new size), then once each
// window around them that has to make room for a content grown taller. Null entries are skipped.
void TlLayOutHolders(const std::vector<wxWindow*>& holders);

// Each changes the window only when the wanted state differs, and then answers true; null or an
// unchanged state answers false. A button of a stock id shows the label given, not the toolkit's
// own words for its id (ui/toolkit/button_labels.h).
bool TlVerifiedSetLabel(wxWindow* window, const wxString& label);
bool TlVerifiedEnable(wxWindow* window, bool enable);
bool TlVerifiedShow(wxWindow* window, bool show);

// The window's font made bold or normal, underlined or not, or scaled to percent of its pixel size;
// nothing for a null window or one without a valid font.
void TlMakeWindowFontBold(wxWindow* window, bool bold);
void TlMakeWindowFontUnderline(wxWindow* window, bool underline);
void TlFactorizeWindowFontSize(wxWindow* window, int percent);

// Shows or hides every item of the sizer whose state differs (a static box follows); lays out the
// sizer's window (or the sizer) when anything changed or when forced. Null does nothing.
void TlShowAll(wxSizer* sizer, bool show, bool forceLayout);
// Enables or disables every window item whose state differs, sub-sizers too when recursive; no
// layout.
void TlEnableAll(wxSizer* sizer, bool enable, bool recursive);
// Whether nothing in the sizer is shown; deep looks into hidden windows' sizers and sub-sizers.
// False for null.
bool TlAllChildsHidden(const wxSizer* sizer, bool deep);
// Whether no child window is shown and the window's own sizer holds nothing shown; true for a
// window without children or sizer, false for null.
bool TlAllChildsHidden(const wxWindow* window, bool deep);
