#pragma once

/// The text of the save file: one JSON document with the store's type, its comparer, its length and its entries, each
/// value tagged with its type so that it reads back as exactly that type.

#include "core/save/SaveService.h"

#include <string>
#include <string_view>

namespace Orvane::SaveSystem {

class SaveFile {
public:
    static std::string ToText(const SaveService::SaveData& store);

    /// Throws for a text that is not a store of the four value types. A document of `null` is an empty store.
    static SaveService::SaveData FromText(std::string_view text);
};

} // namespace Orvane::SaveSystem
