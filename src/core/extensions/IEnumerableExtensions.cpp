/*
 * Fills vectors with consecutive draws from the shared random generator.
 */
#include "core/extensions/IEnumerableExtensions.h"

#include <algorithm>

namespace Orvane::IEnumerableExtensions {

std::vector<float> RandomFloatIEnumerable(int length, float minVal, float maxVal)
{
    std::vector<float> numbers;
    // A negative length is raised to 0 before the unsigned conversion, which would otherwise ask
    // for an enormous reservation; the loop then adds nothing.
    numbers.reserve(std::size_t(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        numbers.push_back(Engine::Random().Range(minVal, maxVal));
    return numbers;
}

std::vector<int> RandomIntIEnumerable(int length, int minVal, int maxVal)
{
    std::vector<int> numbers;
    numbers.reserve(std::size_t(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        numbers.push_back(Engine::Random().Range(minVal, maxVal));
    return numbers;
}

} // namespace Orvane::IEnumerableExtensions
