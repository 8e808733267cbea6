#pragma once
// Reference-counted owning pointer. The count is a plain integer: a shared object and all its
// pointers stay with one thread at a time.

#include <utility>

template <class T>
class TlSharedPointer {
public:
    struct ReferenceCounter {
        long long count = 0;
    };

    TlSharedPointer() = default;

    // Takes ownership; null leaves the pointer empty, without a counter.
    explicit TlSharedPointer(T* object) { Adopt(object); }

    TlSharedPointer(const TlSharedPointer& other) : m_object(other.m_object), m_counter(other.m_counter)
    {
        if (m_counter)
            ++m_counter->count;
    }

    ~TlSharedPointer() { Release(); }

    TlSharedPointer& operator=(const TlSharedPointer& other)
    {
        if (this == &other)
            return *this;
        if (other.m_counter)
            ++other.m_counter->count;  // before releasing, in case both share one object
        Release();
        m_object = other.m_object;
        m_counter = other.m_counter;
        return *this;
    }

    // Holding `object` already changes nothing; otherwise gives up the current reference first.
    T* reset(T* object = nullptr)
    {
        if (object == m_object)
            return m_object;
        Release();
        Adopt(object);
        return m_object;
    }

    // Hands the object to the caller without deleting it; the pointer is empty afterwards.
    T* detach()
    {
        T* object = m_object;
        if (m_counter && --m_counter->count == 0)
            delete m_counter;
        m_object = nullptr;
        m_counter = nullptr;
        return object;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    long long use_count() const { return m_counter ? m_counter->count : 0; }

private:
    void Adopt(T* object)
    {
        m_object = object;
        m_counter = object ? new ReferenceCounter{1} : nullptr;
    }

    // The counter goes first, then the object, when the last reference is given up.
    void Release()
    {
        if (m_counter && --m_counter->count == 0) {
            delete m_counter;
            delete m_object;
        }
        m_object = nullptr;
        m_counter = nullptr;
    }

    T* m_object = nullptr;
    ReferenceCounter* m_counter = nullptr;
};
