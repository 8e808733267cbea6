#pragma once
// The caches of composed preview pictures, one per preview kind, keyed by the kind's option
// snapshot: the last N compositions, oldest first. LastState keeps the picture only; LastStateScaled,
// for previews drawn at the size of their window, keeps the copies scaled for the window sizes asked
// for (at most 20 per picture) and, of the pictures themselves, only the last one composed: a
// composition is far larger than the windows it is drawn in, so a size without a copy of a state
// composed earlier composes it anew. Pictures handed out share their pixel data with the cache;
// every change of a wxImage makes it exclusive first, so no caller's drawing reaches the cache.
// Not thread-safe by itself: each kind's lock guards its cache (PdGetCachedPreview).

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

#include "core/record/core_data.h"
#include "util/threading/critical_section.h"

namespace pd_previews_detail {
// One fully transparent white pixel: the stored picture of a composition that yielded none.
wxImage MakeBlankPicture();
// The size of a picture of size `picture` scaled to fit `target` with its aspect ratio kept; never
// below 1 x 1, so that a window not yet laid out still gets a picture.
wxSize GetFittingSize(const wxSize& picture, const wxSize& target);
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
    wxSize natural;  // of the composition the copies were scaled from
    Options options;
    std::deque<wxImage> scaled;  // oldest first

    // The held copy of the size fitting `size`, or the null image.
    wxImage FindScaledImage(const wxSize& size) const
    {
        const wxSize fitting = pd_previews_detail::GetFittingSize(natural, size);
        for (const wxImage& copy : scaled) {
            if (copy.IsOk() && copy.GetSize() == fitting)
                return copy;
        }
        return wxImage();
    }

    // Appends a copy of `picture` (a composition of this state) scaled to fit `size`, dropping the
    // oldest copy beyond `max`, and returns it.
    wxImage AddScaledImage(const wxImage& picture, const wxSize& size, std::size_t max)
    {
        natural = picture.GetSize();
        scaled.push_back(
            pd_previews_detail::ScaleToFittingSize(picture, pd_previews_detail::GetFittingSize(natural, size)));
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

    // The picture of the state at `index` scaled to fit `size`; the state becomes the newest. When
    // it holds no copy of that size, the copy is scaled from the last composition if that was of
    // this state, else `compose()` makes its picture again; the state keeps the new copy. The null
    // image when there is no such state.
    template <class Compose>
    wxImage Get(std::size_t index, const wxSize& size, Compose&& compose)
    {
        State* state = this->BringToNewest(index);
        if (state == nullptr)
            return wxImage();
        const wxImage held = state->FindScaledImage(size);
        if (held.IsOk())
            return held;
        if (!m_lastComposedOptions || !(*m_lastComposedOptions == state->options)) {
            DropLastComposed();
            Keep(compose(), state->options);
        }
        return state->AddScaledImage(m_lastComposed, size, sc_maxScaledCopies);
    }

    // Stores the state of the picture (one transparent pixel in place of an invalid one) as the
    // newest with one copy scaled to fit `size`, and returns that copy.
    wxImage Add(const wxImage& picture, const Options& options, const wxSize& size)
    {
        Keep(picture, options);
        State& state = this->Append(State{wxSize(), options, {}});
        return state.AddScaledImage(m_lastComposed, size, sc_maxScaledCopies);
    }

    // The last composition, at its natural size: the one picture held beside the copies, since a
    // window being laid out asks for several sizes of the picture it shows, one after the other.
    const wxImage& GetLastComposed() const { return m_lastComposed; }

    // Lets the last composition go before another is made: a composition and the pictures it is
    // drawn from are the largest images of a preview, and two of them are never needed at once.
    void DropLastComposed()
    {
        m_lastComposed = wxImage();
        m_lastComposedOptions.reset();
    }

private:
    void Keep(const wxImage& picture, const Options& options)
    {
        m_lastComposed = picture.IsOk() ? picture : pd_previews_detail::MakeBlankPicture();
        m_lastComposedOptions = options;
    }

    wxImage m_lastComposed;
    std::optional<Options> m_lastComposedOptions;  // none before the first composition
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
        return cache.Get(index, size, [&] { return compose(options, record); });
    cache.DropLastComposed();
    return cache.Add(compose(options, record), options, size);
}
