#pragma once

/// Walks the numbers from 0 to n - 1 in a scattered order, by a prime stride. It visits them all when the stride does
/// not divide n, as with any power of two.
class FullCycleGenerator {
public:
    /// 1 counts as prime.
    static bool IsPrime(int n);
    /// The first prime above a third of n and below n that does not divide it; -1 when there is none.
    static int GetPrime(int n);
    static int ModuloOfSum(int a, int b, int m);

    /// For an n too small to have a stride, the generator is left not set up.
    void Setup(int seed, int n);
    /// 0 while it is not set up.
    int NextInt();

    int seed = 0;
    int n = 0;
    int prime = -1;
    int curr = 0;
    bool _bIsSetup = false;
};
