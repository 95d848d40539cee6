/*
 * Gathers the options of registered containers into rows and groups these into pages by category.
 * A change to the set of containers or their options only marks the pages dirty; the next call
 * that goes through Pages rebuilds them, which replaces every row. Reads, writes and presses find
 * their row by category and name, and run the container's callbacks under a guard.
 */
#include "platform/console/DebugConsole.h"

#include "platform/Log.h"
#include "platform/runtime/Global.h"

#include <algorithm>

namespace Engine {

DebugConsole& DebugConsole::Current()
{
    return Global<DebugConsole>();
}

void DebugConsole::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    if (!isEnabled) {
        Close();
        // Removed one by one so that each container's events are unsubscribed too. Enabling the
        // console again starts with no containers.
        while (!_containers.empty())
            RemoveOptionContainer(*_containers.back());
    }
}

void DebugConsole::Open()
{
    if (!_isEnabled || _isOpen)
        return;
    _isOpen = true;
    Refresh();
}

void DebugConsole::Close()
{
    _isOpen = false;
}

void DebugConsole::Toggle()
{
    if (_isOpen)
        Close();
    else
        Open();
}

void DebugConsole::AddOptionContainer(std::shared_ptr<OptionContainer> container)
{
    if (!_isEnabled || !container)
        return;
    if (std::find(_containers.begin(), _containers.end(), container) != _containers.end())
        return;
    // Both subscriptions are made in this console's name, by which RemoveOptionContainer ends
    // them.
    container->PropertyChanged.Subscribe(*this, [this](OptionContainer& changed, std::string_view propertyName) {
        OnPropertyChanged(changed, propertyName);
    });
    // Only marks the pages, so a callback that adds or removes options does not destroy the rows
    // being walked at that moment.
    container->OptionsChanged.Subscribe(*this, [this] { _isDirty = true; });
    _containers.push_back(std::move(container));
    _isDirty = true;
}

void DebugConsole::RemoveOptionContainer(const OptionContainer& container)
{
    const auto found = std::find_if(_containers.begin(), _containers.end(),
                                    [&](const auto& registered) { return registered.get() == &container; });
    if (found == _containers.end())
        return;
    // Held until the end of the call: the container may be removing itself.
    const std::shared_ptr<OptionContainer> removed = *found;
    _containers.erase(found);
    removed->PropertyChanged.Unsubscribe(*this);
    removed->OptionsChanged.Unsubscribe(*this);
    _isDirty = true;
}

const std::vector<DebugConsole::Page>& DebugConsole::Pages()
{
    if (_isDirty)
        Rebuild();
    return _pages;
}

// Of several rows with the same category and name, the first in page order is found. The pointer
// holds only until the next rebuild, so it must not be kept across a call that may cause one.
DebugConsole::Row* DebugConsole::FindRow(std::string_view category, std::string_view name)
{
    for (const Page& page : Pages()) {
        if (page.category != category)
            continue;
        for (Row* row : page.rows) {
            if (row->option.name == name)
                return row;
        }
    }
    return nullptr;
}

std::optional<OptionValue> DebugConsole::Read(std::string_view category, std::string_view name)
{
    Row* row = FindRow(category, name);
    if (!row || row->option.kind != OptionKind::Value)
        return std::nullopt;
    RefreshRow(*row);
    return row->shown;
}

bool DebugConsole::Write(std::string_view category, std::string_view name, const OptionValue& value)
{
    Row* row = FindRow(category, name);
    if (!row || row->option.kind != OptionKind::Value || !row->option.set) {
        Log::Error("The console has no row {} / {} to write.", category, name);
        return false;
    }
    // The setter may change the container and so its rows: it runs from a copy.
    const std::function<void(const OptionValue&)> set = row->option.set;
    // Stays false when the setter throws, as it does for a value of the wrong type.
    bool isDone = false;
    Log::Guard([&] {
        set(value);
        isDone = true;
    });
    // Looked up again, since the setter may have changed the options: the lookup then rebuilds the
    // pages and the earlier pointer is dead. The row may also be gone.
    if (Row* after = isDone ? FindRow(category, name) : nullptr)
        RefreshRow(*after);
    return isDone;
}

bool DebugConsole::Press(std::string_view category, std::string_view name)
{
    Row* row = FindRow(category, name);
    if (!row || row->option.kind != OptionKind::Button) {
        Log::Error("The console has no button {} / {}.", category, name);
        return false;
    }
    // Copied for the same reason as a setter: the operation may lead to a rebuild that destroys
    // the row holding it.
    const std::function<void()> press = row->option.press;
    bool isDone = false;
    Log::Guard([&] {
        press();
        isDone = true;
    });
    // An operation can change any value, so all rows are read again, but only while they are on
    // show.
    if (_isOpen)
        Refresh();
    return isDone;
}

void DebugConsole::Refresh()
{
    Pages();
    for (const auto& row : _rows)
        RefreshRow(*row);
}

void DebugConsole::Rebuild()
{
    // Cleared before the containers are asked, so that a change raised while they answer marks the
    // pages dirty again.
    _isDirty = false;
    _rows.clear();
    _pages.clear();
    for (const auto& container : _containers) {
        for (Option& option : container->Options()) {
            // Each row has its own allocation, because pages point to rows and _rows may move its
            // elements as it grows.
            auto row = std::make_unique<Row>();
            row->option = std::move(option);
            row->container = container.get();
            auto page = std::find_if(_pages.begin(), _pages.end(),
                                     [&](const Page& existing) { return existing.category == row->option.category; });
            if (page == _pages.end())
                page = _pages.insert(_pages.end(), Page{row->option.category, {}});
            page->rows.push_back(row.get());
            _rows.push_back(std::move(row));
        }
    }
    // Stable, so equal priorities keep their order: A with 1, B with 0 and C with 1 become B, A,
    // C.
    for (Page& page : _pages)
        std::stable_sort(page.rows.begin(), page.rows.end(),
                         [](const Row* a, const Row* b) { return a->option.sortPriority < b->option.sortPriority; });
    if (_isOpen) {
        for (const auto& row : _rows)
            RefreshRow(*row);
    }
}

void DebugConsole::RefreshRow(Row& row)
{
    if (row.option.kind != OptionKind::Value || !row.option.get)
        return;
    Log::Guard([&] { row.shown = row.option.get(); });
}

void DebugConsole::OnPropertyChanged(OptionContainer& container, std::string_view propertyName)
{
    // Brings the rows up to date before they are searched. The container is compared as well as
    // the name, since two containers may each have a property of that name.
    Pages();
    for (const auto& row : _rows) {
        if (row->container == &container && row->option.name == propertyName)
            RefreshRow(*row);
    }
}

} // namespace Engine
