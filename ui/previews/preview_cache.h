#pragma once
// The caches of composed preview pictures, one per preview kind, keyed by the kind's option
// snapshot: the last N compositions, oldest first. LastState keeps the picture only; LastStateScaled
// also keeps the copies scaled for the window sizes asked for (at most 20 per picture), for previews
// drawn at the size of their window. Pictures handed out share their pixel data with the cache;
// every change of a wxImage makes it exclusive first, so no caller's drawing reaches the cache.
// Not thread-safe by itself: each kind's lock guards its cache (PdGetCachedPreview).

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>
#include <utility>

#include "core/record/core_data.h"
#include "util/threading/critical_section.h"

namespace pd_previews_detail {
// One fully transparent white pixel: the stored picture of a composition that yielded none.
wxImage MakeBlankPicture();
// The size of `picture` scaled to fit `target` with its aspect ratio kept; never below 1 x 1, so
// that a window not yet laid out still gets a picture.
wxSize GetFittingSize(const wxImage& picture, const wxSize& target);
// `picture` at `fitting`: the picture itself (sharing its data) at its own size, else resampled.
wxImage ScaleToFittingSize(const wxImage& picture, const wxSize& fitting);
}  // namespace pd_previews_detail

// The position Find gives when no state matches.
inline constexpr std::size_t sc_previewNotFound = std::numeric_limits<std::size_t>::max();

// The parts both cache forms share: the queue of states, the look-up and the moves of a hit.
template <class State, std::size_t N>
class PdPreviewStates {
public:
    static constexpr std::size_t sc_capacity = std::max<std::size_t>(N, 1);

    // The position (from the oldest, from 0) of the newest state whose snapshot equals `options`,
    // or sc_previewNotFound.
    template <class Options>
    std::size_t Find(const Options& options) const
    {
        for (std::size_t i = m_states.size(); i-- > 0;) {
            if (m_states[i].options == options)
                return i;
        }
        return sc_previewNotFound;
    }

    // Oldest first.
    const std::deque<State>& GetStates() const { return m_states; }

protected:
    // Makes the state at `index` the newest by exchanging it with the newest; null when there is
    // no such state.
    State* BringToNewest(std::size_t index)
    {
        if (index >= m_states.size())
            return nullptr;
        if (index + 1 != m_states.size())
            std::swap(m_states[index], m_states.back());
        return &m_states.back();
    }

    // Stores `state` as the newest and drops the oldest beyond the capacity.
    State& Append(State state)
    {
        m_states.push_back(std::move(state));
        if (m_states.size() > sc_capacity)
            m_states.pop_front();
        return m_states.back();
    }

private:
    std::deque<State> m_states;
};

template <class Options>
struct PdPreviewState {
    wxImage image;  // shares its data with the copies handed out
    Options options;
};

template <class Options, std::size_t N>
class LastState : public PdPreviewStates<PdPreviewState<Options>, N> {
public:
    using State = PdPreviewState<Options>;
    using Options_t = Options;

    // The picture of the state at `index`, which becomes the newest; the null image when there is
    // no such state.
    wxImage Get(std::size_t index)
    {
        State* state = this->BringToNewest(index);
        return state ? state->image : wxImage();
    }

    // Stores the picture (one transparent pixel in place of an invalid one) as the newest state.
    wxImage Add(const wxImage& picture, const Options& options)
    {
        return this->Append(State{picture.IsOk() ? picture : pd_previews_detail::MakeBlankPicture(), options}).image;
    }
};

template <class Options>
struct PdScaledPreviewState {
    wxImage image;  // at its natural size
    Options options;
    std::deque<wxImage> scaled;  // oldest first

    // Appends a copy scaled to fit `size`, dropping the oldest copy beyond `max`, and returns it.
    wxImage AddScaledImage(const wxSize& size, std::size_t max)
    {
        return AddCopy(pd_previews_detail::GetFittingSize(image, size), max);
    }

    // The held copy of the size fitting `size`, made when there is none.
    wxImage GetScaledImage(const wxSize& size, std::size_t max)
    {
        const wxSize fitting = pd_previews_detail::GetFittingSize(image, size);
        for (const wxImage& copy : scaled) {
            if (copy.IsOk() && copy.GetSize() == fitting)
                return copy;
        }
        return AddCopy(fitting, max);
    }

private:
    wxImage AddCopy(const wxSize& fitting, std::size_t max)
    {
        scaled.push_back(pd_previews_detail::ScaleToFittingSize(image, fitting));
        if (scaled.size() > std::max<std::size_t>(max, 1))
            scaled.pop_front();
        return scaled.back();
    }
};

template <class Options, std::size_t N>
class LastStateScaled : public PdPreviewStates<PdScaledPreviewState<Options>, N> {
public:
    using State = PdScaledPreviewState<Options>;
    using Options_t = Options;
    static constexpr std::size_t sc_maxScaledCopies = 20;

    // The picture of the state at `index` scaled to fit `size`; the state becomes the newest and
    // keeps the copy. The null image when there is no such state.
    wxImage Get(std::size_t index, const wxSize& size)
    {
        State* state = this->BringToNewest(index);
        return state ? state->GetScaledImage(size, sc_maxScaledCopies) : wxImage();
    }

    // Stores the picture (one transparent pixel in place of an invalid one) as the newest state
    // with one copy scaled to fit `size`, and returns that copy.
    wxImage Add(const wxImage& picture, const Options& options, const wxSize& size)
    {
        State& state =
            this->Append(State{picture.IsOk() ? picture : pd_previews_detail::MakeBlankPicture(), options, {}});
        return state.AddScaledImage(size, sc_maxScaledCopies);
    }
};

// The one sequence of every preview picture: under the kind's lock for the whole call, the cached
// picture of an equal snapshot, or else the composition for the record's snapshot, stored as the
// newest. `compose` is called as compose(options, record) and returns the picture at its natural
// size (an invalid image when it has none).
template <class Options, std::size_t N, class Compose>
wxImage PdGetCachedPreview(TlCriticalSection& lock, LastState<Options, N>& cache, const PdCoreData& record,
                           Compose&& compose)
{
    TlCriticalSectionLocker locked(lock);
    const Options options(record);
    const std::size_t index = cache.Find(options);
    if (index != sc_previewNotFound)
        return cache.Get(index);
    return cache.Add(compose(options, record), options);
}

template <class Options, std::size_t N, class Compose>
wxImage PdGetCachedPreview(TlCriticalSection& lock, LastStateScaled<Options, N>& cache, const PdCoreData& record,
                           const wxSize& size, Compose&& compose)
{
    TlCriticalSectionLocker locked(lock);
    const Options options(record);
    const std::size_t index = cache.Find(options);
    if (index != sc_previewNotFound)
        return cache.Get(index, size);
    return cache.Add(compose(options, record), options, size);
}
