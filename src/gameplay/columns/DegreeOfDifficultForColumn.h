#pragma once

/// The values and liquid colours of a column group: entry i belongs to the group's column i.

#include "platform/Assets.h"
#include "platform/Fields.h"
#include "platform/math/Color.h"

#include <tuple>
#include <vector>

namespace Orvane {

struct ColumnValue {
    /// The colour of the liquid.
    Engine::Color wallColor = Engine::Color::White;
    int impactValue = 0;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("wallColor", &ColumnValue::wallColor), Field("impactValue", &ColumnValue::impactValue)};
    }
};

class DegreeOfDifficultForColumn final : public Engine::Cloneable<DegreeOfDifficultForColumn> {
public:
    std::vector<ColumnValue> columnValues;

    static constexpr auto Fields()
    {
        return std::tuple{Engine::Field("columnValues", &DegreeOfDifficultForColumn::columnValues)};
    }
};

} // namespace Orvane
