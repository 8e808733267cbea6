#pragma once
// The settings record: one packed 27738-byte image, the same on every boundary of the system.
// A 9-byte header (version checksum big-endian, favourites index, favourites name checksum in
// host order), then the 513 feature members back to back in the order of features.def.
// Members are reached by trait class: record.Member<DtPageSize>().

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/record/feature_traits.h"
#include "core/record/fixed_record.h"

class PdCoreData : public PdFixedRecord<PdCoreData> {
public:
    // Which favourites entry the settings came from: its position and the CRC-32 of its name.
    class FavoriteSettingsData {
    public:
        unsigned char GetIndex() const { return m_index; }
        void SetIndex(unsigned char index) { m_index = index; }
        // Kept in host byte order, unlike every other number of the record.
        unsigned int GetNameChecksum() const
        {
            unsigned int checksum;
            std::memcpy(&checksum, m_nameChecksum, sizeof checksum);
            return checksum;
        }
        void SetNameChecksum(unsigned int checksum) { std::memcpy(m_nameChecksum, &checksum, sizeof checksum); }

    private:
        unsigned char m_index = 0;
        unsigned char m_nameChecksum[4] = {};
    };

    // All bytes zero: not yet a valid record (its version word is 0). Construction and copies are
    // whole-image operations, defined once in core_data.cpp.
    PdCoreData();
    PdCoreData(const PdCoreData& other);
    PdCoreData& operator=(const PdCoreData& other);
    ~PdCoreData() = default;

    unsigned int GetVersion() const { return m_version.Get(); }
    void SetVersion(unsigned int version) { m_version.Set(version); }
    FavoriteSettingsData& GetFavoriteSettingsData() { return m_favoriteSettings; }
    const FavoriteSettingsData& GetFavoriteSettingsData() const { return m_favoriteSettings; }

private:
    template <class Record, class Dt>
    friend struct PdMemberOf;

    pd_detail::BigEndianWord<unsigned int> m_version;
    FavoriteSettingsData m_favoriteSettings;

#define PD_FEATURE(Name, Kind, N) Dt##Name m_##Name;
#include "core/record/features.def"
#undef PD_FEATURE
};

#define PD_FEATURE(Name, Kind, N) PD_RECORD_MEMBER_OF(PdCoreData, Name)
#include "core/record/features.def"
#undef PD_FEATURE

// Empty slots of multi-value sets resolve to the one shared filler, whatever the record; it is
// written to, never read.
template <>
struct PdMemberOf<PdCoreData, DtInvalidCoreData> {
    static DtInvalidCoreData& Of(PdCoreData&) { return g_invalidCoreDataTrait; }
    static const DtInvalidCoreData& Of(const PdCoreData&) = delete;
};

template <class Dt>
using PdCoreDataMemberOf = PdMemberOf<PdCoreData, Dt>;

static_assert(sizeof(PdCoreData) == 27738, "the record image is 27738 bytes");
static_assert(alignof(PdCoreData) == 1, "members pack back to back");
static_assert(std::is_standard_layout_v<PdCoreData>, "offsets of the members are valid");
static_assert(PdCoreDataMemberOf<DtPageSize>::offset == 9, "members start after the 9-byte header");
static_assert(PdCoreDataMemberOf<DtCustomPageSizeWidth>::offset == 10, "");
static_assert(PdCoreDataMemberOf<DtMainPaperProfileIndex>::offset == 149, "");
static_assert(PdCoreDataMemberOf<DtPageSpecificTrays>::offset == 1213, "");
static_assert(PdCoreDataMemberOf<DtPageSpecificTrays>::offset + sizeof(DtPageSpecificTrays) == 19415, "");
static_assert(PdCoreDataMemberOf<DtCoreDataLoadedFromPdUi>::offset == 27737, "the last member is the last byte");
