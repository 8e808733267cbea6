#pragma once
// The three storage kinds behind every feature trait. A trait object holds its stored value and
// nothing else: numbers big-endian in raw bytes (alignment 1, so members pack back to back at
// unaligned offsets), texts NUL-terminated and zero-padded, byte arrays raw. Traits never check a
// value against the feature's choices or limits; verification and the constraint engine do.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "util/base/byte_order.h"

// Identity base: two traits are equal only when they are the same object.
class PdDataTrait {
public:
    bool operator==(const PdDataTrait& other) const { return this == &other; }
    bool operator!=(const PdDataTrait& other) const { return this != &other; }
};

// Tag types for overload selection between enumerated and array features.
struct PdSingleTraitTag {};
struct PdMultiplesTraitTag {};

enum class PdStorageKind_e { Enumerated, Range, Text, Bytes };

// Asks a trait to leave its bytes as they are: only for a record that writes its whole image right
// after (a copy), so the image is not cleared member by member first.
struct PdUninitialized_t {
    explicit PdUninitialized_t() = default;
};
inline constexpr PdUninitialized_t sc_pdUninitialized{};

namespace pd_detail {
// A number kept in network byte order in raw bytes, read and written through memcpy.
template <class S>
class BigEndianWord {
public:
    BigEndianWord() : m_bytes{} {}
    explicit BigEndianWord(PdUninitialized_t) {}

    S Get() const
    {
        S stored;
        std::memcpy(&stored, m_bytes, sizeof stored);
        return TlNetworkToHost(stored);
    }
    void Set(S value)
    {
        const S stored = TlHostToNetwork(value);
        std::memcpy(m_bytes, &stored, sizeof stored);
    }
    bool SameBytes(const BigEndianWord& other) const { return std::memcmp(m_bytes, other.m_bytes, sizeof(S)) == 0; }

private:
    unsigned char m_bytes[sizeof(S)];
};
}  // namespace pd_detail

template <class S, class E>
class PdSingleFeatureDataTrait : public PdDataTrait {
    static_assert(std::is_unsigned<S>::value, "enumerated traits store unsigned words");

public:
    using CoreData_t = S;
    using ConstMember_t = S;
    using ConstEnumMember_t = E;
    using CoreDataSingleMember_t = PdSingleFeatureDataTrait;
    using SingleTrait_t = PdSingleTraitTag;
    static constexpr PdStorageKind_e sc_storageKind = PdStorageKind_e::Enumerated;

    PdSingleFeatureDataTrait() = default;
    explicit PdSingleFeatureDataTrait(PdUninitialized_t uninitialized) : m_value(uninitialized) {}
    explicit PdSingleFeatureDataTrait(S value) { m_value.Set(value); }

    S Val() const { return m_value.Get(); }
    E Enum() const { return static_cast<E>(Val()); }
    void SetVal(S value) { m_value.Set(value); }
    // An enumerator wider than S is cut to the width of S.
    void Set(E value) { m_value.Set(static_cast<S>(value)); }

    bool operator==(E value) const { return Val() == static_cast<S>(value); }
    bool operator!=(E value) const { return !(*this == value); }
    bool operator==(const PdSingleFeatureDataTrait& other) const { return m_value.SameBytes(other.m_value); }
    bool operator!=(const PdSingleFeatureDataTrait& other) const { return !(*this == other); }
    void operator<<(const PdSingleFeatureDataTrait& other) { m_value = other.m_value; }

private:
    pd_detail::BigEndianWord<S> m_value;
};

template <class T>
class PdRangeFeatureDataTrait : public PdDataTrait {
public:
    using CoreData_t = T;
    using ConstMember_t = T;
    using ConstRangeMember_t = T;
    using CoreDataRangeMember_t = PdRangeFeatureDataTrait;
    static constexpr PdStorageKind_e sc_storageKind = PdStorageKind_e::Range;

    PdRangeFeatureDataTrait() = default;
    explicit PdRangeFeatureDataTrait(PdUninitialized_t uninitialized) : m_value(uninitialized) {}
    explicit PdRangeFeatureDataTrait(T value) { m_value.Set(value); }

    T Val() const { return m_value.Get(); }
    void SetVal(T value) { m_value.Set(value); }
    void Set(T value) { m_value.Set(value); }

    bool operator==(T value) const { return Val() == value; }
    bool operator!=(T value) const { return !(*this == value); }
    bool operator==(const PdRangeFeatureDataTrait& other) const { return m_value.SameBytes(other.m_value); }
    bool operator!=(const PdRangeFeatureDataTrait& other) const { return !(*this == other); }
    void operator<<(const PdRangeFeatureDataTrait& other) { m_value = other.m_value; }

private:
    pd_detail::BigEndianWord<T> m_value;
};

// Bounded copy and comparison of texts and byte arrays of a fixed length.
class PdMultiplesDataTrait : public PdDataTrait {
public:
    // A text copy always leaves at most length-1 characters, a NUL and zero padding; a null source
    // or a source overlapping the target clears the target; copying onto itself changes nothing.
    template <class Element>
    static void copy(Element* target, const Element* source, unsigned long length);

    // Texts compare up to their terminator; a text without a NUL in its length differs from all
    // but itself. Null never compares the same.
    template <class Element>
    static bool compare(const Element* a, const Element* b, unsigned long length);

private:
    template <class Element>
    static bool ClearsInsteadOfCopying(Element* target, const Element* source, unsigned long length)
    {
        if (source == nullptr || length == 0)
            return true;
        // Compared as addresses: the source may be shorter than `length`.
        const auto t = reinterpret_cast<std::uintptr_t>(target);
        const auto s = reinterpret_cast<std::uintptr_t>(source);
        return t < s + length && s < t + length;  // the two ranges share a byte
    }
};

template <>
inline void PdMultiplesDataTrait::copy<char>(char* target, const char* source, unsigned long length)
{
    if (target == source || target == nullptr)
        return;
    if (ClearsInsteadOfCopying(target, source, length)) {
        std::memset(target, 0, length);
        return;
    }
    unsigned long copied = 0;
    while (copied + 1 < length && source[copied] != '\0') {
        target[copied] = source[copied];
        ++copied;
    }
    std::memset(target + copied, 0, length - copied);
}

template <>
inline void PdMultiplesDataTrait::copy<unsigned char>(unsigned char* target, const unsigned char* source,
                                                      unsigned long length)
{
    if (target == source || target == nullptr)
        return;
    if (ClearsInsteadOfCopying(target, source, length)) {
        std::memset(target, 0, length);
        return;
    }
    std::memcpy(target, source, length);
}

template <>
inline bool PdMultiplesDataTrait::compare<char>(const char* a, const char* b, unsigned long length)
{
    if (a == nullptr || b == nullptr)
        return false;
    if (a == b)
        return true;
    for (unsigned long i = 0; i < length; ++i) {
        if (a[i] != b[i])
            return false;
        if (a[i] == '\0')
            return true;
    }
    return false;
}

template <>
inline bool PdMultiplesDataTrait::compare<unsigned char>(const unsigned char* a, const unsigned char* b,
                                                         unsigned long length)
{
    if (a == nullptr || b == nullptr)
        return false;
    return a == b || std::memcmp(a, b, length) == 0;
}

template <class Element, unsigned long N>
class PdArrayFeatureDataTrait : public PdMultiplesDataTrait {
    static_assert(std::is_same<Element, char>::value || std::is_same<Element, unsigned char>::value,
                  "arrays hold texts or raw bytes");

public:
    using CoreData_t = const Element*;
    using ConstMember_t = const Element*;
    using CoreDataArrayMember_t = PdArrayFeatureDataTrait;
    using MultiplesTrait_t = PdMultiplesTraitTag;
    static constexpr PdStorageKind_e sc_storageKind =
        std::is_same<Element, char>::value ? PdStorageKind_e::Text : PdStorageKind_e::Bytes;
    static constexpr unsigned long sc_count = N;

    PdArrayFeatureDataTrait() : m_elements{} {}
    explicit PdArrayFeatureDataTrait(PdUninitialized_t) {}
    explicit PdArrayFeatureDataTrait(const Element* value) { copy(m_elements, value, N); }

    const Element* Val() const { return m_elements; }
    void SetVal(const Element* value) { copy(m_elements, value, N); }
    void Set(const Element* value) { copy(m_elements, value, N); }

    bool operator==(const Element* value) const { return compare(m_elements, value, N); }
    bool operator!=(const Element* value) const { return !(*this == value); }
    bool operator==(const PdArrayFeatureDataTrait& other) const { return compare(m_elements, other.m_elements, N); }
    bool operator!=(const PdArrayFeatureDataTrait& other) const { return !(*this == other); }

private:
    Element m_elements[N];
};
