#pragma once
// Owning heap arrays that free their storage when they go out of scope: TlByteBuffer is sized in
// bytes and read as records of T, TlAutoArray is sized in elements. Neither checks bounds; callers
// index within the recorded count. Allocation failure propagates.

#include <cstring>
#include <memory>

namespace TlBuffer {

enum InitMode_e { InitMode_Uninitialized = 0, InitMode_ZeroFill = 1 };

template <class T>
class TlByteBufferBase {
public:
    TlByteBufferBase(const TlByteBufferBase&) = delete;
    TlByteBufferBase& operator=(const TlByteBufferBase&) = delete;

    // The old contents are dropped, not kept.
    T* Allocate(unsigned long byteCount, InitMode_e mode)
    {
        m_storage.reset();
        m_byteCount = byteCount;
        m_storage.reset(new unsigned char[byteCount]);
        if (mode == InitMode_ZeroFill && byteCount != 0)
            std::memset(m_storage.get(), 0, byteCount);
        return data();
    }

    unsigned long GetByteCount() const { return m_byteCount; }
    T* data() { return reinterpret_cast<T*>(m_storage.get()); }
    const T* data() const { return reinterpret_cast<const T*>(m_storage.get()); }

    // Counted in elements of T.
    template <class Index>
    T& operator[](Index index) { return data()[index]; }

protected:
    TlByteBufferBase() = default;
    ~TlByteBufferBase() = default;

private:
    // operator new[] aligns for any fundamental type, so the bytes can be read as records of T.
    std::unique_ptr<unsigned char[]> m_storage;
    unsigned long m_byteCount = 0;
};

}  // namespace TlBuffer

template <class T>
class TlByteBuffer : public TlBuffer::TlByteBufferBase<T> {
public:
    TlByteBuffer(unsigned long byteCount, TlBuffer::InitMode_e mode) { this->Allocate(byteCount, mode); }

    operator unsigned char*() { return reinterpret_cast<unsigned char*>(this->data()); }
    operator void*() { return this->data(); }
};

template <class T>
class TlAutoArray {
public:
    TlAutoArray(unsigned long count, TlBuffer::InitMode_e mode) { Allocate(count, mode); }
    explicit TlAutoArray(unsigned long count) { Allocate(count); }

    TlAutoArray(const TlAutoArray&) = delete;
    TlAutoArray& operator=(const TlAutoArray&) = delete;

    T* Allocate(unsigned long count, TlBuffer::InitMode_e mode)
    {
        m_storage.reset();
        m_count = count;
        // new[] refuses a count whose byte size overflows, so that allocation fails.
        m_storage.reset(mode == TlBuffer::InitMode_ZeroFill ? new T[count]() : new T[count]);
        return m_storage.get();
    }

    T* Allocate(unsigned long count) { return Allocate(count, TlBuffer::InitMode_ZeroFill); }

    unsigned long GetCount() const { return m_count; }
    operator T*() { return m_storage.get(); }

private:
    std::unique_ptr<T[]> m_storage;
    unsigned long m_count = 0;
};
