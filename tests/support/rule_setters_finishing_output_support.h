#pragma once
// The finishing and output tests' start: the shared rule-test fixture with device data on.

#include "tests/support/rule_setters_test_support.h"

class FinishingOutputRuleTest : public RuleSetterTest {
protected:
    FinishingOutputRuleTest() { m_withDeviceData = true; }

    void AddProfile(unsigned short index, int mode) { AddTrimmingProfile(index, mode); }
};
