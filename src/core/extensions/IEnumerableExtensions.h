#pragma once

/// Random picks, shuffles, weighted picks and neighbours in sequences. Every draw goes to the game's generator, and the
/// number, order and bounds of the draws below are fixed: the seeded level choice and gate set-up depend on them.

#include "platform/Random.h"
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <vector>

namespace Orvane::IEnumerableExtensions {

template <std::ranges::input_range Sequence>
using Element = std::ranges::range_value_t<Sequence>;

namespace Detail {

inline int Draw(std::size_t count)
{
    return Engine::Random().Range(0, Engine::Saturate<int>(count));
}

template <std::ranges::input_range Sequence, class Value>
bool Contains(const Sequence& sequence, const Value& value)
{
    return std::ranges::find(sequence, value) != std::ranges::end(sequence);
}

template <std::ranges::forward_range Sequence, class Predicate>
std::vector<const Element<Sequence>*> Passing(const Sequence& list, Predicate& predicate)
{
    std::vector<const Element<Sequence>*> passing;
    for (const auto& element : list) {
        if (predicate(element))
            passing.push_back(&element);
    }
    return passing;
}

} // namespace Detail

/// A uniform pick among the elements that pass `predicate`, with one draw; the default value, and no draw, when none
/// does.
template <std::ranges::forward_range Sequence, class Predicate>
Element<Sequence> GetRandom(const Sequence& list, Predicate predicate)
{
    const auto passing = Detail::Passing(list, predicate);
    if (passing.empty())
        return {};
    return *passing[std::size_t(Detail::Draw(passing.size()))];
}

template <std::ranges::forward_range Sequence>
Element<Sequence> GetRandom(const Sequence& list)
{
    return GetRandom(list, [](const auto&) { return true; });
}

/// An element that `selectedList` does not hold, in at most `trials` picks; after that the last pick, selected or not.
template <std::ranges::forward_range Sequence, std::ranges::input_range Selected>
Element<Sequence> GetRandomDistinct(const Sequence& list, const Selected& selectedList, int trials = 50)
{
    if (std::ranges::empty(list) || trials < 1)
        return {};
    Element<Sequence> pick = GetRandom(list);
    for (int trial = 1; trial < trials && Detail::Contains(selectedList, pick); ++trial)
        pick = GetRandom(list);
    return pick;
}

/// The position of a uniformly picked passing element (the first equal one, with duplicates); -1 when none passes.
template <std::ranges::forward_range Sequence, class Predicate>
int GetRandomIndex(const Sequence& list, Predicate predicate)
{
    const auto passing = Detail::Passing(list, predicate);
    if (passing.empty())
        return -1;
    const auto found = std::ranges::find(list, *passing[std::size_t(Detail::Draw(passing.size()))]);
    return Engine::Saturate<int>(std::ranges::distance(std::ranges::begin(list), found));
}

/// A weighted position with one draw from 0 to the sum of the weights, both included: the first position wins the
/// draw of 0 besides its own weight. -1 for no weights, and when negative weights leave no position.
template <std::ranges::input_range Weights>
int GetPriorityRandomIndex(const Weights& args)
{
    if (std::ranges::empty(args))
        return -1;
    std::int64_t sum = 0;
    for (const int weight : args)
        sum += weight;
    const int draw = Engine::Random().Range(0, Engine::Saturate<int>(sum + 1));

    std::int64_t running = 0;
    int index = 0;
    for (const int weight : args) {
        running += weight;
        if (running >= draw)
            return index;
        ++index;
    }
    return -1;
}

/// A pick weighted by `priorityPredicate`; the default value when no position results.
template <std::ranges::forward_range Sequence, class Priority>
requires std::is_invocable_r_v < int, Priority, const Element<Sequence>
& > Element<Sequence> GetRandomPriority(const Sequence& list, Priority priorityPredicate)
{
    std::vector<int> weights;
    weights.reserve(std::size_t(std::ranges::distance(list)));
    for (const auto& element : list)
        weights.push_back(priorityPredicate(element));
    const int index = GetPriorityRandomIndex(weights);
    if (index < 0 || index >= int(weights.size()))
        return {};
    return *std::ranges::next(std::ranges::begin(list), index);
}

/// The same among the elements that pass `selectPredicate`.
template <std::ranges::forward_range Sequence, class Select, class Priority>
Element<Sequence> GetRandomPriority(const Sequence& list, Select selectPredicate, Priority priorityPredicate)
{
    std::vector<Element<Sequence>> selected;
    for (const auto& element : list) {
        if (selectPredicate(element))
            selected.push_back(element);
    }
    return GetRandomPriority(selected, priorityPredicate);
}

/// In place, from the end: a list of n elements takes n - 1 draws with the upper bounds n, n - 1, ..., 2, and the
/// draw of bound k fixes the element at position k - 1.
template <std::ranges::random_access_range List>
void Shuffle(List& list)
{
    const auto first = std::ranges::begin(list);
    for (auto count = std::ranges::distance(list); count >= 2; --count) {
        const auto drawn = Detail::Draw(std::size_t(count));
        if (drawn != count - 1)
            std::ranges::iter_swap(first + drawn, first + (count - 1));
    }
}

/// The element after the first `current`; the default value when there is none. With `loop` the last is followed by
/// the first.
template <std::ranges::forward_range Sequence, class Value>
Element<Sequence> GetNext(const Sequence& source, const Value& current, bool loop = false)
{
    const auto end = std::ranges::end(source);
    const auto found = std::ranges::find(source, current);
    if (loop && found != end && std::ranges::next(found) == end)
        return *std::ranges::begin(source);
    if (found == end || std::ranges::next(found) == end)
        return {};
    return *std::ranges::next(found);
}

/// The element before the first `current`, or the last element when `current` is missing; the default value when
/// `current` comes first. With `loop` the first is preceded by the last.
template <std::ranges::forward_range Sequence, class Value>
Element<Sequence> GetPrevious(const Sequence& source, const Value& current, bool loop = false)
{
    const auto begin = std::ranges::begin(source);
    const auto end = std::ranges::end(source);
    if (loop && begin != end && *begin == current) {
        auto last = begin;
        for (auto at = begin; at != end; ++at)
            last = at;
        return *last;
    }
    auto previous = end;
    for (auto at = begin; at != end && !(*at == current); ++at)
        previous = at;
    return previous == end ? Element<Sequence>{} : *previous;
}

/// The first occurrence of each element, in order.
template <std::ranges::input_range Sequence>
std::vector<Element<Sequence>> RemoveDuplicates(const Sequence& list)
{
    std::vector<Element<Sequence>> unique;
    for (const auto& element : list) {
        if (!Detail::Contains(unique, element))
            unique.push_back(element);
    }
    return unique;
}

template <std::ranges::forward_range Sequence>
std::vector<Element<Sequence>> TakeLast(const Sequence& source, int N)
{
    const auto count = std::ranges::distance(source);
    const auto taken = std::clamp<decltype(count)>(N, 0, count);
    return {std::ranges::next(std::ranges::begin(source), count - taken), std::ranges::end(source)};
}

/// The sum, added up as floats, over the count; 0 for no numbers.
template <std::ranges::input_range Numbers>
requires std::is_arithmetic_v<Element<Numbers>>
float Average(const Numbers& numbers)
{
    float sum = 0;
    int count = 0;
    for (const auto number : numbers) {
        sum += float(number);
        ++count;
    }
    return count == 0 ? 0.f : sum / float(count);
}

/// `length` float draws from `minVal` to `maxVal`, both included, in order.
std::vector<float> RandomFloatIEnumerable(int length, float minVal, float maxVal);

/// `length` integer draws from `minVal` to `maxVal` - 1, in order.
std::vector<int> RandomIntIEnumerable(int length, int minVal, int maxVal);

} // namespace Orvane::IEnumerableExtensions
