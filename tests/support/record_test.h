#pragma once
// A test of one record and the installed options it may run with: features written and read
// straight, without the cascade.

#include <cstring>

#include "core/defaults/core_defaults.h"
#include "core/record/core_data.h"

#include <gtest/gtest.h>

class RecordTest : public ::testing::Test {
protected:
    // Writes a value straight into the record, without the cascade.
    template <class Dt, class V>
    void Put(V value)
    {
        m_record.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(value));
    }

    template <class Dt>
    long long Get() const
    {
        return static_cast<long long>(m_record.Member<Dt>().Val());
    }

    // Installs a unit; from then on the record runs with installed options.
    template <class Dt, class V>
    void Install(V value)
    {
        m_withOptions = true;
        m_options.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(value));
    }

    // The installed options while a unit is installed; none before.
    const PdInstallableOptions* Options() const { return m_withOptions ? &m_options : nullptr; }

    bool RecordEquals(const PdCoreData& other) const
    {
        return std::memcmp(m_record.GetImage(), other.GetImage(), sizeof(PdCoreData)) == 0;
    }

    PdCoreData m_record{PdGetCoreDefaults()};
    PdInstallableOptions m_options;
    bool m_withOptions = false;
};
