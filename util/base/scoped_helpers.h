#pragma once
// Scope guards: a re-entrancy flag cleared when the scope ends, and the owner of one reference of
// our platform layer (released through that type's `CfRelease`, found by argument lookup).

template <class T, int Value>
class TlSetOnDestruct {
public:
    explicit TlSetOnDestruct(volatile T& flag) : m_flag(flag) {}
    ~TlSetOnDestruct() { m_flag = static_cast<T>(Value); }

    TlSetOnDestruct(const TlSetOnDestruct&) = delete;
    TlSetOnDestruct& operator=(const TlSetOnDestruct&) = delete;

private:
    volatile T& m_flag;
};

// Adopts a reference the caller owns (the result of a create or copy call) without retaining it.
template <class T>
class TlCfReleaser {
public:
    explicit TlCfReleaser(const T& reference = T()) : m_reference(reference) {}
    ~TlCfReleaser()
    {
        if (m_reference)
            CfRelease(m_reference);
    }

    TlCfReleaser(const TlCfReleaser&) = delete;
    TlCfReleaser& operator=(const TlCfReleaser&) = delete;

    bool IsValid() const { return m_reference != nullptr; }
    T& Get() { return m_reference; }
    const T& Get() const { return m_reference; }
    operator T&() { return m_reference; }
    // Lets a platform call store a newly created object through an out-parameter.
    T* operator&() { return &m_reference; }

private:
    T m_reference;
};
