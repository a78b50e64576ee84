/*
 * Steps round a ring of n numbers by a fixed stride. Setup chooses the stride and the starting
 * point, and NextInt adds the stride before it returns, so the start itself is not the first
 * number given.
 */
#include "devtools/grids/FullCycleGenerator.h"

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/platform/Log.h"

using namespace engine;

bool FullCycleGenerator::IsPrime(int n) {
    for (int divisor = 2; divisor <= n / divisor; ++divisor)
        if (n % divisor == 0) return false;
    return true;
}

int FullCycleGenerator::GetPrime(int n) {
    for (int candidate = n / 3 + 1; candidate < n; ++candidate)
        if (IsPrime(candidate) && n % candidate != 0) return candidate;
    return -1;
}

int FullCycleGenerator::ModuloOfSum(int a, int b, int m) {
    return m == 0 ? 0 : static_cast<int>((std::int64_t{a % m} + b % m) % m);
}

void FullCycleGenerator::Setup(int newSeed, int length) {
    seed = newSeed;
    n = length;
    // The stride comes from a tenth of n: 1000 gives 100, whose first prime above 33 is 37. Below
    // 30 there is none.
    prime = GetPrime(TruncateToInt(static_cast<float>(n) * 0.1f));
    _bIsSetup = prime != -1;
    if (_bIsSetup) curr = seed % n;
}

int FullCycleGenerator::NextInt() {
    if (_bIsSetup) return curr = ModuloOfSum(curr, prime, n);
    Log::Debug("Not Set Up");
    return 0;
}
