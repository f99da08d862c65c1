/*
 * Decides whether a member passes the write filter.
 */
#include "DataEditors/Core/JsonConditionalContractResolver.h"

bool JsonConditionalContractResolver::Keeps(const std::optional<JsonConditionAttribute>& marker) const {
    if (!marker) return CreateWithoutAttribute;
    auto wanted = static_cast<std::int32_t>(condition);
    auto offered = static_cast<std::int32_t>(marker->conditon);
    // Wanted 3 against offered 1 leaves 2, so the member is dropped.
    return (wanted & ~offered) == 0;
}
