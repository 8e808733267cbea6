/*
 * Answers questions about a paper profile's groups and size, and looks profiles up in the
 * delivered list by number or name. Favourite and special groups are separate lists under the same
 * rules, so both go through the same two helpers. Lookups scan from the front and return a pointer
 * into the list itself, which is valid only until the list is changed in a way that moves its
 * elements.
 */
#include "core/paper/paper_profile_data.h"

#include <cstring>

#include "core/paper/paper_profile_helpers.h"

namespace {

bool IsFirstGroupNamed(const std::vector<PdPaperProfileData::FavoriteSpecialData>& groups)
{
    // The emptiness test must come first, since front() on an empty vector is undefined.
    return !groups.empty() && groups.front().number != 0 && groups.front().name[0] != '\0';
}

std::string JoinNames(const std::vector<PdPaperProfileData::FavoriteSpecialData>& groups)
{
    std::string text;
    if (!IsFirstGroupNamed(groups))
        return text;
    // Past the first group a name is enough and the number is ignored. Groups named "A", "" and
    // "B" give "A, B", with no stray separator for the empty one.
    for (const PdPaperProfileData::FavoriteSpecialData& group : groups) {
        if (group.name[0] == '\0')
            continue;
        if (!text.empty())
            text += ", ";
        // The length is bounded by the field, so a name without a terminator isn't read past its
        // end.
        text.append(group.name, strnlen(group.name, sizeof group.name));
    }
    return text;
}

}  // namespace

bool PdPaperProfileData::IsFavorite() const
{
    return IsFirstGroupNamed(favorites);
}

bool PdPaperProfileData::IsSpecial() const
{
    return IsFirstGroupNamed(specials);
}

std::string PdPaperProfileData::GetConcatenatedFavoriteString() const
{
    return JoinNames(favorites);
}

std::string PdPaperProfileData::GetConcatenatedSpecialString() const
{
    return JoinNames(specials);
}

bool PdPaperProfileData::IsPaperProfileWithoutPageSize() const
{
    return PdIsPaperProfileWithoutPageSize(number, pageSize, width, height);
}

const PdPaperProfileData* PdPaperProfiles_t::find(std::uint16_t number) const
{
    for (const PdPaperProfileData& profile : *this)
        if (profile.number == number)
            return &profile;
    return nullptr;
}

PdPaperProfileData* PdPaperProfiles_t::find(std::uint16_t number)
{
    // Casting const away is valid because this overload runs on a non-const list.
    return const_cast<PdPaperProfileData*>(static_cast<const PdPaperProfiles_t&>(*this).find(number));
}

const PdPaperProfileData* PdPaperProfiles_t::find(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    // A name that fills its field without a terminator is passed over; the memchr test must
    // precede strcmp, which would read on beyond the field.
    for (const PdPaperProfileData& profile : *this)
        if (std::memchr(profile.name, '\0', sizeof profile.name) != nullptr && std::strcmp(profile.name, name) == 0)
            return &profile;
    return nullptr;
}
