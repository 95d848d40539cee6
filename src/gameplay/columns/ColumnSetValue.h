#pragma once

/// A group of columns. When first updated it gives each column its value and colour and shuffles the columns among
/// their positions; once one of them has broken, or failed the runner, none of them reacts any more.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Orvane {

class Column;
class DegreeOfDifficultForColumn;

class ColumnSetValue final : public Engine::Component {
public:
    std::shared_ptr<DegreeOfDifficultForColumn> degreeOfDifficultForColumn;
    bool breakControl = false;
    std::vector<Engine::Ref<Column>> allColumn;
    std::vector<Engine::Vector3> columnPositions;

    void Start() override { Init(); }
    /// Columns beyond the asset's entries keep their place and their look, with an error in the log.
    void Init();
};

} // namespace Orvane
