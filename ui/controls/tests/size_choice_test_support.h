#pragma once
// What the tests of the size choices and the page-size text share: the bound controls' fixture with
// paper lists of the test's own
// (both of the model's lists, sorted as the model sorts them; put back empty afterwards), the page
// setup put back, and readers of a choice's items.

#include "core/paper/page_size_data.h"
#include "tests/support/test_papers.h"
#include "ui/controls/size_choice.h"
#include "ui/controls/tests/bound_control_test.h"

#include <cstring>
#include <list>
#include <string>
#include <vector>

inline PdPageSizeData Paper(const char* name, int pageSize, std::uint32_t kind, std::uint32_t width,
                            std::uint32_t height)
{
    return PdTestPaper(name, pageSize, kind, width, height);
}

using Names_t = std::vector<std::string>;
using Values_t = std::vector<std::uint64_t>;

inline Names_t Names(const TlCcChoice& choice)
{
    Names_t names;
    for (unsigned int i = 0; i < choice.GetCount(); ++i)
        names.push_back(choice.GetString(i).utf8_string());
    return names;
}

inline Values_t ItemValues(const TlCcChoice& choice)
{
    Values_t values;
    for (unsigned int i = 0; i < choice.GetCount(); ++i)
        values.push_back(choice.GetClientDataOption(static_cast<int>(i)));
    return values;
}

// The items' containers: the same ones after a synchronisation that built nothing anew.
inline std::vector<const void*> Containers(const TlCcChoice& choice)
{
    std::vector<const void*> containers;
    for (unsigned int i = 0; i < choice.GetCount(); ++i)
        containers.push_back(choice.GetClientObject(i));
    return containers;
}

class SizeChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedPlatform = m_model->GetPlatformData();
        m_papers = {Paper("A4", 1, 0, 210000, 297000), Paper("Letter", 19, 0, 215900, 279400),
                    Paper("Z", 26, 1, 300000, 400000), Paper("A", 26, 0, 150000, 300000)};
        SetPapers(m_papers);
    }
    void TearDown() override
    {
        BoundControlTest::TearDown();
        if (m_model == nullptr)
            return;
        m_model->GetNormalPaperList().clear();
        m_model->GetTrimLinePaperList().clear();
        m_model->GetPaperProfileList().clear();
        m_model->GetPlatformData() = m_savedPlatform;
    }

    void SetPapers(std::list<PdPageSizeData> papers)
    {
        papers.sort();
        m_model->GetNormalPaperList() = papers;
        m_model->GetTrimLinePaperList() = papers;
    }

    // The print system's page setup; sizes in 1/10000 mm.
    void SetPageSetup(int pageSize, const char* name, unsigned int width, unsigned int height)
    {
        PdPlatformData& platform = m_model->GetPlatformData();
        platform.m_pageSize.SetVal(static_cast<unsigned char>(pageSize));
        platform.m_pageSizeName.SetVal(name);
        platform.m_customPageSizeWidth.SetVal(width);
        platform.m_customPageSizeHeight.SetVal(height);
    }

    std::list<PdPageSizeData> m_papers;

private:
    PdPlatformData m_savedPlatform;
};
