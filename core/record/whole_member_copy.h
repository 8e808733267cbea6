#pragma once
// A member copied as its stored bytes. A trait's own copy goes through its value, which cuts a text
// at its terminator and clears what follows; where a record is taken or restored whole, every byte
// of the member comes along.

#include <cstring>

template <class Dt>
void PdCopyWholeMember(Dt& target, const Dt& source)
{
    static_assert(sizeof(Dt) == sizeof(typename Dt::Storage_t), "a trait is its stored bytes");
    std::memcpy(static_cast<void*>(&target), static_cast<const void*>(&source), sizeof(Dt));
}
