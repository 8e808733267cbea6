#pragma once
// The host data of a queue: the fixed fields that say how the target device is found and asked
// over SNMP, in one byte-aligned record of the host traits of app_settings.def, and the host name
// beside them.

#include <cstddef>
#include <type_traits>

#include <wx/string.h>

#include "app_model/stored/app_setting_traits.h"
#include "core/record/fixed_record.h"

// The fixed fields of the queue's host data, one byte aligned, in the order of app_settings.def.
// Fields are reached by trait class: record.Member<DtTargetRipMode>().
class PdHostRecord : public PdFixedRecord<PdHostRecord> {
public:
    // Each setting at its definition's default (security level 2, user "initial", community
    // "public", the build's SNMPv3 passwords), no MAC address.
    PdHostRecord();

    const unsigned char (&GetMacAddress() const)[6] { return m_MacAddress; }
    void SetMacAddress(const unsigned char (&mac)[6]);
    static constexpr std::size_t GetMacAddressOffset();

private:
    template <class Record, class Dt>
    friend struct PdMemberOf;

#define PD_APP_HOST_SETTING(Name, Kind, N) Dt##Name m_##Name;
#define PD_APP_HOST_BYTES(Name, N) unsigned char m_##Name[N];
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_BYTES
#undef PD_APP_HOST_SETTING
};

// The host data of the queue: how the target device is found and how it is asked over SNMP.
// The host name sits beside the fixed fields, not among them: a text of any length owns memory,
// which the fixed record's byte image could neither hold nor copy.
class PdHostData {
public:
    template <class Dt>
    Dt& Member()
    {
        return m_record.Member<Dt>();
    }
    template <class Dt>
    const Dt& Member() const
    {
        return m_record.Member<Dt>();
    }
    const PdHostRecord& GetRecord() const { return m_record; }
    PdHostRecord& GetRecord() { return m_record; }

    const unsigned char (&GetMacAddress() const)[6] { return m_record.GetMacAddress(); }
    void SetMacAddress(const unsigned char (&mac)[6]) { m_record.SetMacAddress(mac); }
    const wxString& GetHostName() const { return m_hostName; }
    void SetHostName(const wxString& hostName) { m_hostName = hostName; }

    // The manual address, trimmed of blanks at both ends, in target RIP mode 1 ("Manual");
    // else the host name.
    wxString GetEffectiveHostName() const;

private:
    PdHostRecord m_record;
    wxString m_hostName;
};

#define PD_APP_HOST_SETTING(Name, Kind, N) PD_RECORD_MEMBER_OF(PdHostRecord, Name)
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING

constexpr std::size_t PdHostRecord::GetMacAddressOffset()
{
return offsetof(PdHostRecord, m_MacAddress);
}

template <class Dt>
using PdHostDataMemberOf = PdMemberOf<PdHostRecord, Dt>;

static_assert(sizeof(PdHostRecord) == 703, "the host record is 703 bytes");
static_assert(alignof(PdHostRecord) == 1, "host-data fields pack back to back");
static_assert(std::is_standard_layout_v<PdHostRecord>, "offsets of the host data are valid");
static_assert(PdHostDataMemberOf<DtTargetRipMode>::offset == 0, "the rip mode is the first byte");
static_assert(PdHostRecord::GetMacAddressOffset() == 514, "the MAC address follows the manual address");
static_assert(PdHostDataMemberOf<DtSnmpV3EncryptionAlgorithm>::offset == 520, "the SNMP fields follow the MAC");
static_assert(PdHostDataMemberOf<DtSnmpVersion>::offset == 702, "the SNMP version is the last byte");
