/*
 * Hands entry i of the difficulty asset to child column i, then puts the same columns back on
 * their own starting positions in random order. Inactive children count too. All positions are
 * read before any column moves, so a spot is never read after another column has taken it.
 */
#include "gameplay/columns/ColumnSetValue.h"

#include "core/extensions/IEnumerableExtensions.h"
#include "gameplay/columns/Column.h"
#include "gameplay/columns/DegreeOfDifficultForColumn.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <algorithm>

namespace Orvane {

using namespace Engine;

void ColumnSetValue::Init()
{
    allColumn = GetComponentsInChildren<Column>(Inactive::Include);
    const std::size_t entries = degreeOfDifficultForColumn ? degreeOfDifficultForColumn->columnValues.size() : 0;
    if (entries < allColumn.size())
        Log::Error("{}: {} columns but {} column values; the columns without one keep their place", Name(),
                   allColumn.size(), entries);

    // Only the columns that take a value trade places, so that none lands on a column that keeps its own.
    const std::size_t count = std::min(entries, allColumn.size());
    // With 3 entries and 5 columns, count is 3: columns 0 to 2 trade their three spots, and
    // columns 3 and 4 are left alone.
    for (std::size_t i = 0; i < count; ++i)
        columnPositions.push_back(allColumn[i]->GetTransform().Position());
    IEnumerableExtensions::Shuffle(columnPositions);

    for (std::size_t i = 0; i < count; ++i) {
        const ColumnValue value = degreeOfDifficultForColumn->columnValues[i];
        allColumn[i]->Init(*this, value);
        allColumn[i]->GetTransform().SetPosition(columnPositions[i]);
    }
}

} // namespace Orvane
