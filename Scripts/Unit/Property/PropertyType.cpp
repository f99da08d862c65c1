/*
 * Finds a property's default base value by scanning kPropertyTypes from the top.
 */
#include "Unit/Property/PropertyType.h"

float DftAttribute::Get(PropertyType type) {
    for (const auto& info : kPropertyTypes)
        if (info.Member.Value == type) return info.Default ? info.Default->Value : 0.0f;
    return 0.0f;
}
