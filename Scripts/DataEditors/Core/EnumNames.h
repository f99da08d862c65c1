#pragma once
// The tables name enumeration members with the engine's enumeration names.
#include "platform/core/EnumNames.h"

using platform::EnumName;
using platform::EnumNames;
using platform::FromName;
using platform::LowestMember;
using platform::NamedEnum;
using platform::NameOf;
