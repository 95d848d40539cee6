#pragma once

/// Code that runs over several frames, written as coroutines.
///
///     Task Door::Open()
///     {
///         co_await Seconds(1);
///         co_await While([this] { return _isLocked; });
///         co_await Swing(); // another Task
///     }
///
/// Nothing runs until a task is awaited, or handed to `StartTask` or `Component::StartRoutine`. A coroutine outlives
/// the call that made it, so it takes its arguments by value and is never a capturing lambda.

#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tasks/Waits.h"
