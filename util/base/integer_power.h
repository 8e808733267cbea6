#pragma once
// Integer power in 64-bit unsigned arithmetic, shared by the network code and the record checksum.

// Bits above the 64th are lost, exactly as in repeated multiplication; the exponent 0 gives 1.
// Squaring keeps huge exponents cheap without changing the result modulo 2^64.
inline unsigned long long TlPow(unsigned long long base, unsigned long long exponent)
{
    unsigned long long result = 1;
    while (exponent != 0) {
        if ((exponent & 1) != 0)
            result *= base;
        base *= base;
        exponent >>= 1;
    }
    return result;
}
