#pragma once
// A shown list under the test X server, with the mouse and key events a user's input makes and a
// record of the list events it sends, for the tests of sorting, input and cell editors.

#include "ui/controls/list_ctrl.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Opens the list's protected cells to the tests.
class ProbeList : public TlCcListCtrl {
public:
    using TlCcListCtrl::Cell;
    using TlCcListCtrl::TlCcListCtrl;
};

class ListInputTest : public ::testing::Test {
protected:
    using List = TlCcListCtrl;
    static constexpr unsigned long sc_none = TlCcListCtrl::sc_none;
    enum Modifier_e : int { eNoKey = 0, eShift = 1, eCommand = 2 };

    // One list event as the list sent it.
    struct Sent {
        wxEventType type;
        unsigned long item;
        unsigned long column;
        bool operator==(const Sent& other) const
        {
            return type == other.type && item == other.item && column == other.column;
        }
        friend void PrintTo(const Sent& sent, std::ostream* out)
        {
            *out << "(type " << sent.type << ", item " << static_cast<long>(sent.item) << ", column "
                 << static_cast<long>(sent.column) << ")";
        }
    };

    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        MakeList(m_frame.get());
    }

    void MakeList(wxWindow* parent)
    {
        m_list = new ProbeList(parent, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
        for (const wxEventTypeTag<TlCcListCtrlEvent>& type :
             {TlCc_LISTCTRL_CHECK_CHANGED, TlCc_LISTCTRL_CHOICE_PRECREATE, TlCc_LISTCTRL_CHOICE_PRESHOW,
              TlCc_LISTCTRL_CHOICE_FINISHED, TlCc_LISTCTRL_CHOICE_CANCELED, TlCc_LISTCTRL_TEXT_PRECREATE,
              TlCc_LISTCTRL_TEXT_PRESHOW, TlCc_LISTCTRL_TEXT_UPDATED, TlCc_LISTCTRL_TEXT_FINISHED, TlCc_LISTCTRL_TEXT_CANCELED,
              TlCc_LISTCTRL_SORTED}) {
            m_list->Bind(type, [this](TlCcListCtrlEvent& event) {
                m_sent.push_back({event.GetEventType(), event.GetItem(), event.GetColumn()});
                event.Skip();
            });
        }
        m_list->Bind(TlCc_LISTCTRL_SELECTION_CHANGED, [this](wxCommandEvent&) { ++m_selectionEvents; });
    }

    // Columns of the given default types, 60 pixels wide, titled "c<i>".
    void AddColumns(const std::vector<List::ItemType_e>& types, long width = 60)
    {
        for (List::ItemType_e type : types) {
            const unsigned long column = m_list->AddColumn(wxString::Format("c%lu", m_list->GetColumnCount()),
                                                           List::eAlignLeft, width, List::eColumnNormal);
            m_list->SetDefaultItemType(column, type);
        }
    }
    void AddItems(unsigned long count)
    {
        for (unsigned long i = 0; i < count; ++i)
            m_list->AddItem(wxString::Format("item %lu", i), nullptr);
    }
    std::vector<unsigned long> Selection() const
    {
        std::vector<unsigned long> items;
        m_list->GetAllItems(items, List::eSelectedItems);
        return items;
    }
    std::vector<unsigned long> SortedSelection() const
    {
        std::vector<unsigned long> items = Selection();
        std::sort(items.begin(), items.end());
        return items;
    }

    wxPoint CellCentre(unsigned long item, unsigned long column) const
    {
        wxRect cell;
        EXPECT_TRUE(m_list->GetItemRect(item, column, cell)) << item << "," << column;
        return {cell.x + cell.width / 2, cell.y + cell.height / 2};
    }
    void Mouse(wxEventType type, const wxPoint& point, int modifiers = eNoKey)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetShiftDown((modifiers & eShift) != 0);
        event.SetControlDown((modifiers & eCommand) != 0);
        event.SetEventObject(m_list);
        m_list->GetEventHandler()->ProcessEvent(event);
    }
    void Click(const wxPoint& point, int modifiers = eNoKey)
    {
        Mouse(wxEVT_LEFT_DOWN, point, modifiers);
        Mouse(wxEVT_LEFT_UP, point, modifiers);
    }
    void ClickCell(unsigned long item, unsigned long column, int modifiers = eNoKey)
    {
        Click(CellCentre(item, column), modifiers);
    }
    static void Key(wxEvtHandler* handler, wxEventType type, int code, int modifiers = eNoKey)
    {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        event.SetShiftDown((modifiers & eShift) != 0);
        event.SetControlDown((modifiers & eCommand) != 0);
        handler->ProcessEvent(event);
    }
    void Key(int code, int modifiers = eNoKey) { Key(m_list->GetEventHandler(), wxEVT_KEY_DOWN, code, modifiers); }
    // The frame made the active window, so that focus changes reach the windows as GTK reports
    // them; false when the X server did not activate it.
    bool ActivateFrame()
    {
        m_frame->Raise();
        for (int i = 0; i < 50 && !m_frame->IsActive(); ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        return m_frame->IsActive();
    }
    // The posted events (selection changes, wrappers to delete, a closed pop-up's end) handled.
    static void Flush()
    {
        for (int i = 0; i < 3; ++i)
            wxTheApp->ProcessPendingEvents();
    }
    // The events of one type sent since the last call, as (item, column) pairs.
    std::vector<Sent> TakeSent()
    {
        return std::exchange(m_sent, {});
    }

    std::unique_ptr<wxFrame> m_frame;
    ProbeList* m_list = nullptr;
    std::vector<Sent> m_sent;
    int m_selectionEvents = 0;
};
