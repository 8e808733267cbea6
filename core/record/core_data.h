#pragma once
// The settings record: one packed 27738-byte image, the same on every boundary of the system.
// A 9-byte header (version checksum big-endian, favourites index, favourites name checksum in
// host order), then the 513 feature members back to back in the order of features.def.
// Members are reached by trait class: record.Member<DtPageSize>().

#include <cstddef>
#include <cstring>

#include "core/record/feature_traits.h"

class PdCoreData {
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
    // whole-image operations, defined once in core_data.cpp: written inline, every unit that makes a
    // record would also generate the 513 member constructors they replace.
    PdCoreData();
    PdCoreData(const PdCoreData& other);
    PdCoreData& operator=(const PdCoreData& other);
    ~PdCoreData() = default;

    unsigned int GetVersion() const { return m_version.Get(); }
    void SetVersion(unsigned int version) { m_version.Set(version); }
    FavoriteSettingsData& GetFavoriteSettingsData() { return m_favoriteSettings; }
    const FavoriteSettingsData& GetFavoriteSettingsData() const { return m_favoriteSettings; }

    template <class Dt>
    Dt& Member();
    template <class Dt>
    const Dt& Member() const;

    const unsigned char* GetImage() const { return reinterpret_cast<const unsigned char*>(this); }
    unsigned char* GetImage() { return reinterpret_cast<unsigned char*>(this); }

private:
    template <class Dt>
    friend struct PdCoreDataMemberOf;

    pd_detail::BigEndianWord<unsigned int> m_version;
    FavoriteSettingsData m_favoriteSettings;

#define PD_FEATURE(Name, Kind, N) Dt##Name m_##Name;
#include "core/record/features.def"
#undef PD_FEATURE
};

// Where each feature lives in the record: a pointer to its member and its offset in the image.
// Only record traits have one, so Member<> of any other trait does not compile.
template <class Dt>
struct PdCoreDataMemberOf;

#define PD_FEATURE(Name, Kind, N)                                             \
    template <>                                                               \
    struct PdCoreDataMemberOf<Dt##Name> {                                     \
        static constexpr Dt##Name PdCoreData::*pointer = &PdCoreData::m_##Name; \
        static constexpr std::size_t offset = offsetof(PdCoreData, m_##Name); \
    };
#include "core/record/features.def"
#undef PD_FEATURE

template <class Dt>
Dt& PdCoreData::Member()
{
    return this->*PdCoreDataMemberOf<Dt>::pointer;
}

template <class Dt>
const Dt& PdCoreData::Member() const
{
    return this->*PdCoreDataMemberOf<Dt>::pointer;
}

// Empty slots of multi-value sets resolve to the one shared filler, whatever the record.
template <>
inline DtInvalidCoreData& PdCoreData::Member<DtInvalidCoreData>()
{
    return g_invalidCoreDataTrait;
}
template <>
const DtInvalidCoreData& PdCoreData::Member<DtInvalidCoreData>() const = delete;

static_assert(sizeof(PdCoreData) == 27738, "the record image is 27738 bytes");
static_assert(alignof(PdCoreData) == 1, "members pack back to back");
static_assert(PdCoreDataMemberOf<DtPageSize>::offset == 9, "members start after the 9-byte header");
static_assert(PdCoreDataMemberOf<DtCustomPageSizeWidth>::offset == 10, "");
static_assert(PdCoreDataMemberOf<DtMainPaperProfileIndex>::offset == 149, "");
static_assert(PdCoreDataMemberOf<DtPageSpecificTrays>::offset == 1213, "");
static_assert(PdCoreDataMemberOf<DtPageSpecificTrays>::offset + sizeof(DtPageSpecificTrays) == 19415, "");
static_assert(PdCoreDataMemberOf<DtCoreDataLoadedFromPdUi>::offset == 27737, "the last member is the last byte");
