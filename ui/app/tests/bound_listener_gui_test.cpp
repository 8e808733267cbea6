#include "ui/app/printer_driver_app.h"

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A listener of real windows: the control it refreshes, and what it does when called.
class WindowListener final : public CoreDataListener {
public:
    WindowListener(wxWindow* window, std::function<void(CoreDataUpdateFlags_t)> onCall)
        : m_window(window), m_onCall(std::move(onCall))
    {
    }
    std::list<wxWindow*> GetWindows() const override { return {m_window}; }
    void operator()(CoreDataUpdateFlags_t flags, const std::list<unsigned long>&) override { m_onCall(flags); }

private:
    wxWindow* m_window;
    std::function<void(CoreDataUpdateFlags_t)> m_onCall;
};

class BoundListenerGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        auto* app = wxDynamicCast(wxTheApp, PrinterDriverApp);
        ASSERT_NE(app, nullptr);
        m_model = &app->GetModel();
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
    }

    unsigned long BindText(const PdDataTrait& feature, wxTextCtrl* text, std::function<void()> refill)
    {
        return m_model->Bind(feature, TlSharedPointer<CoreDataListener>(new WindowListener(text, [refill](CoreDataUpdateFlags_t flags) {
                                 if (flags.IsSet(CoreDataValueChanged))
                                     refill();
                             })));
    }
    std::size_t BindingsOf(const wxWindow* window) const
    {
        std::size_t n = 0;
        for (const PdAppModel::PrimaryBound_t& bound : m_model->GetPrimaryBindings())
            n += bound.listener->HasWindow(window) ? 1 : 0;
        return n;
    }

    PdAppModel* m_model = nullptr;
    std::unique_ptr<wxFrame> m_frame;
};

}  // namespace

// A refill that destroys another bound control mid-pass: the destroyed control's listeners are
// not called again, its bindings go once the pass is over, and the rest of the pass still runs.
TEST_F(BoundListenerGuiTest, AListenerThatDestroysABoundWindowDuringAPassLeavesTheHubConsistent)
{
    auto* gutter = new wxTextCtrl(m_frame.get(), wxID_ANY);
    auto* doomed = new wxTextCtrl(m_frame.get(), wxID_ANY);
    auto* creep = new wxTextCtrl(m_frame.get(), wxID_ANY);
    PdCoreData& record = m_model->GetCoreData();
    int doomedCalls = 0;
    BindText(record.Member<DtGutter>(), gutter, [&] {
        gutter->ChangeValue(std::to_string(record.Member<DtGutter>().Val()));
        if (doomed != nullptr) {
            doomed->Destroy();
            doomed = nullptr;
        }
    });
    wxTextCtrl* doomedWindow = doomed;
    // Bound twice: one destroy handler, both records go.
    BindText(record.Member<DtGutter>(), doomed, [&] { ++doomedCalls; });
    BindText(record.Member<DtCreep>(), doomed, [&] { ++doomedCalls; });
    BindText(record.Member<DtCreep>(), creep, [&] { creep->ChangeValue(std::to_string(record.Member<DtCreep>().Val())); });
    ASSERT_EQ(BindingsOf(doomedWindow), 2u);

    m_model->UpdateBoundListeners({record.Member<DtGutter>(), record.Member<DtCreep>()}, 0);

    EXPECT_EQ(doomedCalls, 0);
    EXPECT_EQ(BindingsOf(doomedWindow), 0u);
    EXPECT_EQ(gutter->GetValue(), std::to_string(record.Member<DtGutter>().Val()));
    EXPECT_EQ(creep->GetValue(), std::to_string(record.Member<DtCreep>().Val()));

    // The frame's end takes the rest of the bindings with it.
    m_frame.reset();
    EXPECT_EQ(BindingsOf(gutter), 0u);
    EXPECT_EQ(BindingsOf(creep), 0u);
}

// A refill that sets another feature runs as a nested Set: its own pass refreshes the other
// control, and the outer pass goes on over what it had.
TEST_F(BoundListenerGuiTest, ARefillThatCallsSetRunsNestedAndEveryControlShowsTheRecord)
{
    auto* gutter = new wxTextCtrl(m_frame.get(), wxID_ANY);
    auto* zoom = new wxTextCtrl(m_frame.get(), wxID_ANY);
    PdCoreData& record = m_model->GetCoreData();
    std::uint64_t depthOfNestedSet = 0;
    BindText(record.Member<DtGutter>(), gutter, [&] {
        gutter->ChangeValue(std::to_string(record.Member<DtGutter>().Val()));
        if (record.Member<DtZoom>().Val() != 150) {
            depthOfNestedSet = m_model->GetSetDepth() + 1;
            m_model->Set<DtZoom>(150);
        }
    });
    BindText(record.Member<DtZoom>(), zoom, [&] { zoom->ChangeValue(std::to_string(record.Member<DtZoom>().Val())); });

    m_model->Set<DtGutter>(20);

    EXPECT_EQ(depthOfNestedSet, 2u) << "inside the gutter's Set";
    EXPECT_EQ(gutter->GetValue(), std::to_string(record.Member<DtGutter>().Val()));
    EXPECT_EQ(zoom->GetValue(), "150");
    EXPECT_EQ(m_model->GetSetDepth(), 0u);
    m_frame.reset();
    EXPECT_EQ(BindingsOf(gutter), 0u);
    EXPECT_EQ(BindingsOf(zoom), 0u);
}
