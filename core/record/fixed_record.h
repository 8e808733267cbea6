#pragma once
// The one form of every fixed-layout record of the system (the settings record, the installed
// options, a queue's host data): a class of members back to back, one byte aligned, whose image
// is what is stored and sent. A record derives from PdFixedRecord<itself>, declares its members
// from a .def list and names them once more with PD_RECORD_MEMBER_OF over the same list; members
// are then reached by trait class, record.Member<DtPageSize>().
//
// The base holds no data, so a record stays standard-layout: offsetof() over its members is
// valid, and the image starts at the record's first member. Each record keeps its own checks of
// size and offsets, which pin its stored format.

#include <cstddef>
#include <cstring>

// Where a trait's member lives in a record: `Of` reaches it, `offset` is its place in the image.
// Only the traits a record lists have one, so Member<> of any other trait does not compile, and
// whether a trait belongs to a record can be asked with decltype(PdMemberOf<Record, Dt>::offset).
template <class Record, class Dt>
struct PdMemberOf;

template <class Record>
class PdFixedRecord {
public:
    template <class Dt>
    Dt& Member()
    {
        return PdMemberOf<Record, Dt>::Of(AsRecord());
    }
    template <class Dt>
    const Dt& Member() const
    {
        return PdMemberOf<Record, Dt>::Of(AsRecord());
    }

    const unsigned char* GetImage() const { return reinterpret_cast<const unsigned char*>(&AsRecord()); }
    unsigned char* GetImage() { return reinterpret_cast<unsigned char*>(&AsRecord()); }

protected:
    PdFixedRecord() = default;
    PdFixedRecord(const PdFixedRecord&) = default;
    PdFixedRecord& operator=(const PdFixedRecord&) = default;
    ~PdFixedRecord() = default;

    // Whole-image operations for the record's constructors and assignment. A record defines those
    // out of line with these: written inline, every unit that makes a record would also generate
    // one constructor per member.
    void ClearImage() { std::memset(GetImage(), 0, sizeof(Record)); }
    void CopyImage(const Record& other)
    {
        if (&other != &AsRecord())
            std::memcpy(GetImage(), other.GetImage(), sizeof(Record));
    }

private:
    Record& AsRecord() { return static_cast<Record&>(*this); }
    const Record& AsRecord() const { return static_cast<const Record&>(*this); }
};

// Names the member m_<Name> of Record for the trait Dt<Name>. Used once per row of the record's
// .def list, in the record's header, after the record's class (which befriends PdMemberOf).
#define PD_RECORD_MEMBER_OF(Record, Name)                                                \
    template <>                                                                          \
    struct PdMemberOf<Record, Dt##Name> {                                                \
        static constexpr std::size_t offset = offsetof(Record, m_##Name);                \
        static Dt##Name& Of(Record& record) { return record.m_##Name; }                  \
        static const Dt##Name& Of(const Record& record) { return record.m_##Name; }      \
    };
