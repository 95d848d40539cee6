#pragma once

/// Identity and lifetime: things that can die, references that notice, and events whose listeners may die too.

#include "platform/object/Event.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"
