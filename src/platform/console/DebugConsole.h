#pragma once

/// The in-game debug console, without its window: the registered option containers, their rows as pages by category,
/// the values the rows show, and whether it is open. A host draws it and a test acts on it through the same calls.

#include "platform/console/OptionContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DebugConsole final : public Object {
public:
    struct Row {
        Option option;
        /// The value as last read; none until the first read succeeds.
        std::optional<OptionValue> shown;
        OptionContainer* container = nullptr;
    };

    struct Page {
        std::string category;
        std::vector<Row*> rows;
    };

    /// The running engine's console.
    static DebugConsole& Current();

    /// Without this there is no console: it neither opens nor takes containers.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    bool IsOpen() const { return _isOpen; }
    void Open();
    void Close();
    void Toggle();

    /// Once per container; shown from the next read of the pages.
    void AddOptionContainer(std::shared_ptr<OptionContainer> container);
    void RemoveOptionContainer(const OptionContainer& container);
    const std::vector<std::shared_ptr<OptionContainer>>& Containers() const { return _containers; }

    /// Categories in the order their first row was registered; rows by sort priority, then declaration order.
    const std::vector<Page>& Pages();
    Row* FindRow(std::string_view category, std::string_view name);

    /// Reads the row now, through its getter. None for a row that does not exist or whose getter threw.
    std::optional<OptionValue> Read(std::string_view category, std::string_view name);
    /// False, with an error line, for a missing or read-only row or a value of the wrong type.
    bool Write(std::string_view category, std::string_view name, const OptionValue& value);
    /// False, with an error line, for a missing button.
    bool Press(std::string_view category, std::string_view name);

    /// Reads every row's shown value again.
    void Refresh();

private:
    void Rebuild();
    void RefreshRow(Row& row);
    void OnPropertyChanged(OptionContainer& container, std::string_view propertyName);

    bool _isEnabled = false;
    bool _isOpen = false;
    bool _isDirty = true;
    std::vector<std::shared_ptr<OptionContainer>> _containers;
    std::vector<std::unique_ptr<Row>> _rows;
    std::vector<Page> _pages;
};

} // namespace Engine
