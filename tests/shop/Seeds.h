#pragma once

#include "shop/Catalogue.h"

#include <cstdlib>
#include <functional>
#include <stdexcept>

// The first three numbers rand() yields after srand(seed).
struct Draws {
    int first;
    int second;
    int third;
};

inline Draws DrawsAfter(unsigned seed)
{
    std::srand(seed);
    const int first = std::rand();
    const int second = std::rand();
    const int third = std::rand();
    return {first, second, third};
}

// Finds a seed whose first draws satisfy the predicate, by scanning this C
// library's generator, so that the tests rely on no particular sequence.
inline unsigned SeedWhere(const std::function<bool(const Draws &)> &wanted)
{
    for (unsigned seed = 1; seed < 1'000'000; ++seed)
        if (wanted(DrawsAfter(seed)))
            return seed;
    throw std::runtime_error("no seed gives the wanted draws");
}

// The item that a customer who comes asks for, from the second draw.
inline int ItemAsked(const Draws &draws)
{
    return draws.second % static_cast<int>(ItemCount);
}

// A seed with which a customer comes, asks for the item and buys or refuses.
inline unsigned SeedForCustomer(int item, bool buys)
{
    return SeedWhere([=](const Draws &d) {
        return d.first % 5 == 1 && ItemAsked(d) == item && (d.third % 3 == 1) == buys;
    });
}

// How many numbers were drawn since srand(seed), given the next one.
inline int DrawsTaken(unsigned seed, int next)
{
    std::srand(seed);
    for (int taken = 0; taken < 16; ++taken)
        if (std::rand() == next)
            return taken;
    return -1;
}
