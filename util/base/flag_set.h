#pragma once
// A set of bit flags over an enumeration whose enumerators are single bits or unions of bits.

template <class E, int Default = 0>
class TlFlagSet {
public:
    TlFlagSet() = default;
    TlFlagSet(const E& flag) : m_mask(static_cast<unsigned int>(flag)) {}  // NOLINT: sets mix freely with flags

    unsigned int Get() const { return m_mask; }

    TlFlagSet& Set(TlFlagSet other) { m_mask |= other.m_mask; return *this; }
    TlFlagSet& Unset(TlFlagSet other) { m_mask &= ~other.m_mask; return *this; }
    TlFlagSet& SetTo(TlFlagSet other) { m_mask = other.m_mask; return *this; }
    TlFlagSet& SetToDefault() { m_mask = static_cast<unsigned int>(Default); return *this; }

    // Every bit of `other` is set here; the empty set is in every set.
    bool IsSet(TlFlagSet other) const { return (m_mask & other.m_mask) == other.m_mask; }
    bool IsEqual(TlFlagSet other) const { return m_mask == other.m_mask; }

    bool operator==(const TlFlagSet& other) const { return m_mask == other.m_mask; }
    bool operator!=(const TlFlagSet& other) const { return !(*this == other); }

    TlFlagSet operator|(TlFlagSet other) const { return FromMask(m_mask | other.m_mask); }
    TlFlagSet operator&(TlFlagSet other) const { return FromMask(m_mask & other.m_mask); }
    TlFlagSet& operator|=(TlFlagSet other) { return Set(other); }
    // All 32 bits flip, including those no enumerator uses.
    TlFlagSet operator~() const { return FromMask(~m_mask); }

private:
    static TlFlagSet FromMask(unsigned int mask)
    {
        TlFlagSet set;
        set.m_mask = mask;
        return set;
    }

    unsigned int m_mask = static_cast<unsigned int>(Default);
};
